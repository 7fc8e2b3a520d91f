#pragma once

namespace vq {

// The card catalog (filled in by the catalog).
struct CatalogState {};

}  // namespace vq
