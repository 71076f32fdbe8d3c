// A popup.
#pragma once
