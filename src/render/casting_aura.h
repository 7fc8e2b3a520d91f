#pragma once
#include "render/composition.h"
