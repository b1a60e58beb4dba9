#pragma once
#include "support/pch_test.h"
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
