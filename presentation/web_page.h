#pragma once

#include <string>

#include "core/platform.h"

namespace gas {

// Opens addresses in the desktop's default browser or file manager.
class DesktopAddressOpener final : public AddressOpener {
 public:
  void open(std::string_view address, std::function<void()> failed) override;
};

}  // namespace gas
