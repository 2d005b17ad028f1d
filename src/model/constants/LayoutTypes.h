#pragma once

namespace tivora::model {

// How a popup is placed in its parent.
struct LayoutTypes
{
    // At the parent's origin plus the request's x and y: the default.
    static constexpr const char* FIXED = "fixed";
    // Centred, moved by the request's horizontal and vertical offsets.
    static constexpr const char* CENTER = "center";
};

} // namespace tivora::model
