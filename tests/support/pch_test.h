#pragma once
#include "core/pch_logic.h"
#include <QtTest/QtTest>
