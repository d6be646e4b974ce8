#pragma once

// All that a screen's layout needs.

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiParticles.h"
#include "ui/kit/CardFace.h"
#include "ui/kit/MenuCanvas.h"
#include "ui/kit/Panel.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/TabBar.h"
