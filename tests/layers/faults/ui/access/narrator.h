// The header of narrator.cpp in the faulty tree.
#pragma once
