#!/usr/bin/env bash
# The rules' include check on a tree of its own: what the rules may include passes, and every other
# include fails the check with its file and line.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/level/rules"
cat > "$tree/level/rules/Allowed.cpp" <<'CODE'
#include "level/rules/Allowed.h"

#include <vector>

#include "common/TrainingType.h"
#include "engine/core/Geometry.h"
#include "model/CourseType.h"
#include "model/PropsType.h"
#include "model/RoleType.h"
#include "model/TaskType.h"
CODE
"$check" "$tree" || { echo "FAIL: the allowed includes were refused"; exit 1; }

cat > "$tree/level/rules/Refused.h" <<'CODE'
#pragma once
#include "level/scene/GameScene.h"
#include <SDL2/SDL.h>
  #  include "engine/scene/Sprite.h"
#include "Local.h"
#include "model/Props.h"
CODE
if output=$("$check" "$tree" 2>/dev/null); then
  echo "FAIL: the check passed a refused include"; exit 1
fi
expected='level/rules/Refused.h:2: #include "level/scene/GameScene.h"
level/rules/Refused.h:3: #include <SDL2/SDL.h>
level/rules/Refused.h:4: #  include "engine/scene/Sprite.h"
level/rules/Refused.h:5: #include "Local.h"
level/rules/Refused.h:6: #include "model/Props.h"'
[ "$output" = "$expected" ] || { printf 'FAIL: listed\n%s\nexpected\n%s\n' "$output" "$expected"; exit 1; }
