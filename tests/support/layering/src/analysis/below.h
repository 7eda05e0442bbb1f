#pragma once
#include "model/reaches_up.h"
