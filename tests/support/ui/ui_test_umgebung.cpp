// Widget tests share this library so they can reuse one precompiled header.
#include "support/pch_test_ui.h"
