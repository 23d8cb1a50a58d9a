// The default folders of the backup and archiving settings of a base.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

class TParametresBase;

// The directory manager's folder `cle` joined with `prefixe` and the name, without extension, of the file of the
// base that stores the block; empty when the block is not stored in a named base or no manager is registered.
std::string DossierParametresDeBase(TParametresBase* parametres, std::string_view cle, std::string_view prefixe);
// The same under the folder `racine` (empty: an empty answer).
std::string DossierParametresDansRacine(TParametresBase* parametres, const std::string& racine,
                                        std::string_view prefixe);

}  // namespace korvo
