// TServiceLettreEnvoyee: the sent-letter service of a planning base: the product-independent operations, the
// creation of a sent letter with its document, and the detachment of a deleted person from the letters sent to or
// about him. Operations entered from the network are held to the remote guard; a file name they give must be a
// plain name. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ImplServiceCP_LettreEnvoyee.h"

namespace korvo {

class TServiceLettreEnvoyee : public TServiceLettreEnvoyeeCP, public virtual IServiceLettreEnvoyee {
  KORVO_CLASSE(TServiceLettreEnvoyee, TServiceLettreEnvoyeeCP)
  KORVO_INTERFACES(TServiceLettreEnvoyeeCP, IServiceLettreEnvoyee)
 public:
  using TServiceLettreEnvoyeeCP::TServiceLettreEnvoyeeCP;

  // In a transaction of its own: the document's external file, then the letter (references checked).
  [[nodiscard]] TRef<IResultat> Creer(const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier,
                                      TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
                                      uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible,
                                      const std::string& ANomCible, const std::string& ANomClasseCible,
                                      uint32_t ANumeroCible, TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                      const std::string& ALibelleLettreType, uint32_t ANumeroLettreType,
                                      uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia,
                                      uint32_t& ANumeroCree) override;
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                           uint32_t ANumeroCibleOuDestinataire) override;

  // A name with no separator, no "..", no control character, of 1 to 200 bytes.
  static bool EstNomSimple(const std::string& ANom);

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
