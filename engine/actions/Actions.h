#pragma once
// Every action, for code that builds animations from many kinds.
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/actions/Animation.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ProgressActions.h"
