#pragma once
// The translation layer lies under the model; a header of it that includes the
// model must be refused.
#include "model/data_kolom.h"
