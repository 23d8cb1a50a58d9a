// TServiceLettreType: the letter-template service of a planning base: the product-independent operations, the
// creation of a template with its document (always this product's), its category, and at deletion the sent letters
// and student absences that name it detached through their services. It also serves the default rows
// (IStockageLettreType). Operations entered from the network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ImplServiceCP_LettreType.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceLettreType : public TServiceLettreTypeCP,
                           public virtual IServiceLettreType,
                           public virtual IStockageLettreType {
  KORVO_CLASSE(TServiceLettreType, TServiceLettreTypeCP)
  KORVO_INTERFACES(TServiceLettreTypeCP, IServiceLettreType, IStockageLettreType)
 public:
  using TServiceLettreTypeCP::TServiceLettreTypeCP;

  // In a transaction of its own: the document, then the template.
  [[nodiscard]] TRef<IResultat> Creer(const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier,
                                      TypeOrigineCreationLettreType AOrigineCreation, const std::string& ALibelle,
                                      TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                                      TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
                                      TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override;

  // The default rows' operations, through the ones above.
  uint32_t Creer(const std::string& nomFichier, const std::vector<uint8_t>& contenu, int32_t origine,
                 const std::string& libelle, int32_t categorie, TDateTime dateCreation, int32_t genreDestinataire,
                 int32_t genreCible, uint8_t optionsVisibilite) override;
  // Shared by the two interfaces.
  [[nodiscard]] TRef<IResultat> ModifierEnregistrementStreamFichier(
      uint32_t ANumeroLettreType, const std::vector<uint8_t>& AStreamFichier) override;

 protected:
  void DefinirProxies() override;
  // After the follow-up links: the sent letters, then the absences for the student, then those for the guardians,
  // get template 0; the batches' results are not looked at.
  void AvantSuppression(uint32_t ANumeroLettreType) override;
};

}  // namespace korvo
