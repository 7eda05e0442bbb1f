#pragma once
// Why the program will not go on with an input: the refused item, the value
// it holds and the reason. The reason is a Message, so a layer that refuses
// never writes a finished sentence; the front end shows translated(refusal).

#include <string>

#include "translation/message.h"

namespace kolom {

struct Refusal {
    // The refused item by its name in the data: a field ("h", "nbar"), an item
    // of the data file ("item 13"), a point of a curve ("point 7"), a setting
    // ("transverse"); empty when the input as a whole is refused.
    std::string item;
    std::string value;  // what the item holds, as the reason shows it
    Message reason;     // the whole explanation, naming the item and its value
};

}  // namespace kolom
