#pragma once
// A model header that includes the analysis layer above it: the layering
// check must refuse this tree.
#include "analysis/below.h"
