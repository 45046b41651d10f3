/*
 * Takes digits off the right by dividing by ten, without negating, so the lowest int works too.
 */
#include "ui/widgets/integer_extension.h"

namespace Tarn::UI::IntegerExtension {

int Length(int num) {
    int length = 1;
    while ((num /= 10) != 0) ++length;
    return length;
}

// For -527 and index 1, one division leaves -52, whose remainder is -2.
int ValueOf(int num, int index) {
    for (int place = Length(num) - 1; place > index && num != 0; --place) num /= 10;
    return num % 10;
}

}  // namespace Tarn::UI::IntegerExtension
