// The letter templates: IServiceLettreTypeCP (documents, label, follow-up, proposal, header, restoration from the
// originals, deletions), IServiceLettreType (creation with the document, category), IServiceLettreTypeServeur (the
// download of a document), whole, in wire order, and their accessors. A template's deletion detaches the follow-up
// links, sent letters and absences that name it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_Messages.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

// A document name must be a plain name (no separator, "..", control character, at most 200 bytes); anything else
// is refused with TResultatBaseContexteIncorrect.
class IServiceLettreTypeCP : public virtual IInterface {
  KORVO_INTERFACE(IServiceLettreTypeCP, "{2C50A92F-93AC-4DF1-B717-6E5118174560}")
 public:
  // Renames the document and relabels the template.
  [[nodiscard]] virtual TRef<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomFichier,
                                                           const std::string& ALibelle) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType,
                                                              const std::vector<uint8_t>& AStreamFichier,
                                                              bool AFichierPhysiqueSeulement) = 0;
  // The file, then its stored size and checksum.
  [[nodiscard]] virtual TRef<IResultat> ModifierEnregistrementStreamFichier(
      uint32_t ANumeroLettreType, const std::vector<uint8_t>& AStreamFichier) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const std::string& ALibelle) = 0;
  // The follow-up template by identifier (0: none).
  [[nodiscard]] virtual TRef<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                        uint32_t AIdentLettreTypeSuivante) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                        uint32_t ADelaiLettreTypeSuivante) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType,
                                                                  bool AProposeeParDefaut) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProposeeParDefautTableau(
      const std::vector<uint32_t>& ATableauLettresTypes, bool AProposeeParDefaut,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) = 0;
  // The document from the originals folder, by its file name.
  [[nodiscard]] virtual TRef<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) = 0;
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroLettreType) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauLettresTypes,
                                                         TypeOptionOperationTableau AOption) = 0;
  // Every template but the protected ones.
  [[nodiscard]] virtual TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceLettreTypeCP() = default;
};
#define KORVO_METHODES_SERVICE_LETTRE_TYPE_CP                                                            \
  (ModifierNomFichier, ANumeroLettreType, ANomFichier, ALibelle),                                        \
      (ModifierStreamFichier, ANumeroLettreType, AStreamFichier, AFichierPhysiqueSeulement),             \
      (ModifierEnregistrementStreamFichier, ANumeroLettreType, AStreamFichier),                          \
      (ModifierLibelle, ANumeroLettreType, ALibelle),                                                    \
      (ModifierIdentLettreTypeSuivante, ANumeroLettreType, AIdentLettreTypeSuivante),                    \
      (ModifierDelaiLettreTypeSuivante, ANumeroLettreType, ADelaiLettreTypeSuivante),                    \
      (ModifierProposeeParDefaut, ANumeroLettreType, AProposeeParDefaut),                                \
      (ModifierProposeeParDefautTableau, ATableauLettresTypes, AProposeeParDefaut, AOption),             \
      (ModifierFichierPresent, ANumeroLettreType, AFichierPresent),                                      \
      (ModifierEntete, ANumeroLettreType, ANumeroEntete), (RestaurerLettreOriginale, ANumeroLettreType), \
      (Supprimer, ANumeroLettreType), (SupprimerTableau, ATableauLettresTypes, AOption), (SupprimerToutes, AOption)
KORVO_INVOCABLE(IServiceLettreTypeCP, KORVO_METHODES_SERVICE_LETTRE_TYPE_CP);

class IServiceLettreType : public virtual IServiceLettreTypeCP {
  KORVO_INTERFACE(IServiceLettreType, "{66DA0DB8-8604-4C1D-AA50-D805120F577A}")
 public:
  // The document becomes an external file of the template genre; the template is this product's.
  [[nodiscard]] virtual TRef<IResultat> Creer(
      const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier,
      TypeOrigineCreationLettreType AOrigineCreation, const std::string& ALibelle, TypeCategorieMessage ACategorie,
      TDateTime ADateCreation, TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
      TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCategorie(uint32_t ANumeroLettreType,
                                                          TypeCategorieMessage ACategorie) = 0;

 protected:
  ~IServiceLettreType() = default;
};
KORVO_INVOCABLE(IServiceLettreType, KORVO_METHODES_SERVICE_LETTRE_TYPE_CP,
                (Creer, ANomFichier, AStreamFichier, AOrigineCreation, ALibelle, ACategorie, ADateCreation,
                 AGenreDestinataire, AGenreCible, AOptionsVisibilite, out ANumeroCree),
                (ModifierCategorie, ANumeroLettreType, ACategorie));

class IServiceLettreTypeServeur : public virtual IInterface {
  KORVO_INTERFACE(IServiceLettreTypeServeur, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}")
 public:
  // The document's content; a document that cannot be read marks the template absent and is answered as the
  // result (the mark stays).
  [[nodiscard]] virtual TRef<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                               std::vector<uint8_t>& AStreamFichier) = 0;

 protected:
  ~IServiceLettreTypeServeur() = default;
};
KORVO_INVOCABLE(IServiceLettreTypeServeur, (RecupererStreamFichier, ANumeroLettreType, out AStreamFichier));

inline TRef<IServiceLettreType> ServiceLettreType(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceLettreType>();
}
inline TRef<IServiceLettreType> ServiceLettreType(TBaseXi& ABase) { return ServiceDeBase<IServiceLettreType>(ABase); }
inline TRef<IServiceLettreTypeServeur> ServiceLettreTypeServeur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceLettreTypeServeur>();
}

}  // namespace korvo
