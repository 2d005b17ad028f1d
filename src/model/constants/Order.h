#pragma once

namespace tivora::model {

// The entries of a list's manual-order picker.
struct Order
{
    static constexpr const char* FIRST = "FIRST";
    static constexpr const char* LAST = "LAST";
    static constexpr const char* UP = "UP";
    static constexpr const char* DOWN = "DOWN";
    // Switches the list into insert mode, where each row offers to insert after it.
    static constexpr const char* INSERT = "INSERT";
};

} // namespace tivora::model
