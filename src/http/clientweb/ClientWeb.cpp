#include "http/clientweb/ClientWeb.h"

#include "http/clientweb/CryptageXml.h"

namespace korvo {

void InitialiserClientWeb() { InitialiserCryptageXml(); }

}  // namespace korvo
