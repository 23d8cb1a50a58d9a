// InitialiserClientWeb: declares the serialisable classes of the web client's service (once; called at start).
#pragma once

namespace korvo {

void InitialiserClientWeb();

}  // namespace korvo
