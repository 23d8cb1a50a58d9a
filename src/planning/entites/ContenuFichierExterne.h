// The content of a planning base's external file as a service hands it out. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace korvo {

class IServiceFichierExterne;
class TBaseXiZK;
class TMemoryStream;

// The content of external file AFichierExterne, checked against the size and checksum its row was last written
// with: a file changed or cut behind the base's back raises TResultatFichierExterne (CRFEX_FichierDesynchroniseBase)
// instead of being handed out.
void ChargerContenuVerifie(IServiceFichierExterne& AFichiers, TBaseXiZK& ABase, uint32_t AFichierExterne,
                           TMemoryStream& AContenu);

// The same content as bytes, in storage kept from earlier large values when there is some; `AOctets` is replaced
// only once the content is checked.
void ChargerOctetsVerifies(IServiceFichierExterne& AFichiers, TBaseXiZK& ABase, uint32_t AFichierExterne,
                           std::vector<uint8_t>& AOctets);

}  // namespace korvo
