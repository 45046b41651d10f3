#pragma once

/// The decimal digits of a number.
namespace Tarn::UI::IntegerExtension {

/// How many there are, without the sign; 1 for zero.
int Length(int num);

/// The one at `index` from the left, with the sign of `num`. Past the last, that one; before the first, 0.
int ValueOf(int num, int index);

}  // namespace Tarn::UI::IntegerExtension
