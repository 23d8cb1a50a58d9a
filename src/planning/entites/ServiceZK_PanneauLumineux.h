// IServicePanneauLumineux: the display panels (their display settings, the course items each shows in six groups,
// the resources whose courses it shows, and the credentials a panel connects with), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServicePanneauLumineux : public virtual IInterface {
  KORVO_INTERFACE(IServicePanneauLumineux, "{63E2DB76-F054-4416-8E49-7702A0E83DC0}")
 public:
  // The panel, its 17 displayed items and its credentials (a login made from the name, a random password).
  virtual void Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  // The login is left as it is.
  virtual void ModifierNom(uint32_t ANumeroPanneauLumineux, const std::string& ANom) = 0;
  // Each panel in a transaction of its own, with its items, resource links and credentials.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPanneauLumineux,
                                                         TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                               uint32_t ANumeroCopieUtilisateur,
                                                               TypeOptionOperationTableau AOption) = 0;
  // Blanks removed; an empty login is refused (TResultatBaseModificationImpossible), one of another panel too
  // (TResultatBaseLoginDejaUtilise).
  virtual void ModifierIdentifiantConnexion(uint32_t ANumeroPanneauLumineux, const TypeLoginChiffre& AIdentifiant) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierNomEtablissement(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                                 const std::string& ANomEtablissement,
                                                                 TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierNomPage(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                        const std::string& ANomPage,
                                                        TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierJeuxCouleurPolice(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                                  TypeJeuxCouleurPolice AJeuxCouleurPolice,
                                                                  TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierIntervalleDefilement(
      const std::vector<uint32_t>& ATableauPanneauxLumineux, int32_t ANombreSeconde,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierNombrePlaceAffiche(
      const std::vector<uint32_t>& ATableauPanneauxLumineux, int32_t ANombreNombrePlaceAffiche,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierNatureCours(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                            TypeEnsembleNatureCours AEnsNaturesCours,
                                                            TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierTheme(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                      TypeTheme ATheme, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoefPolice(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                           int32_t ACoefPolice, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierVisibiliteInfoAffiche(
      const std::vector<uint32_t>& ATableauPanneauxLumineux, TypeGenreAffichePanneau AGenreAffiche, bool AVisible,
      TypeOptionOperationTableau AOption) = 0;
  // Moves the group AGenreAffiche heads by ADifferentiel levels, swapping it with the group found there; a kind that
  // heads no group, or a level outside the six groups', is refused (TResultatBaseContexteIncorrect). Without site
  // management the lone site group is jumped over in the move's direction.
  [[nodiscard]] virtual TRef<IResultat> ModifierOrdreInfoAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                                 TypeGenreAffichePanneau AGenreAffiche,
                                                                 int32_t ADifferentiel,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // A pair already linked is left as it is and ANumeroCree unchanged.
  virtual void CreerRelationPanneauxRessource(uint32_t ANumeroPanneauxLumineux, uint32_t ANumeroRessource,
                                              uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerRelationPanneauxRessource(
      const std::vector<uint32_t>& ATableauPanneauxLumineux, const std::vector<uint32_t>& ATableauNumeroRessource,
      TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMemoAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                            bool AMemoAffiche, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPublication(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                            bool AEstPublie, TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePanneauLumineux() = default;
};
KORVO_INVOCABLE(IServicePanneauLumineux, (Creer, ANom, out ANumeroCree), (ModifierNom, ANumeroPanneauLumineux, ANom),
                (SupprimerTableau, ATableauPanneauLumineux, AOption),
                (ModifierProprioTableau, ATableauPanneauxLumineux, ANumeroCopieUtilisateur, AOption),
                (ModifierIdentifiantConnexion, ANumeroPanneauLumineux, AIdentifiant),
                (ModifierNomEtablissement, ATableauPanneauxLumineux, ANomEtablissement, AOption),
                (ModifierNomPage, ATableauPanneauxLumineux, ANomPage, AOption),
                (ModifierJeuxCouleurPolice, ATableauPanneauxLumineux, AJeuxCouleurPolice, AOption),
                (ModifierIntervalleDefilement, ATableauPanneauxLumineux, ANombreSeconde, AOption),
                (ModifierNombrePlaceAffiche, ATableauPanneauxLumineux, ANombreNombrePlaceAffiche, AOption),
                (ModifierNatureCours, ATableauPanneauxLumineux, AEnsNaturesCours, AOption),
                (ModifierTheme, ATableauPanneauxLumineux, ATheme, AOption),
                (ModifierCoefPolice, ATableauPanneauxLumineux, ACoefPolice, AOption),
                (ModifierVisibiliteInfoAffiche, ATableauPanneauxLumineux, AGenreAffiche, AVisible, AOption),
                (ModifierOrdreInfoAffiche, ATableauPanneauxLumineux, AGenreAffiche, ADifferentiel, AOption),
                (CreerRelationPanneauxRessource, ANumeroPanneauxLumineux, ANumeroRessource, out ANumeroCree),
                (SupprimerRelationPanneauxRessource, ATableauPanneauxLumineux, ATableauNumeroRessource, AOption),
                (ModifierMemoAffiche, ATableauPanneauxLumineux, AMemoAffiche, AOption),
                (ModifierPublication, ATableauPanneauxLumineux, AEstPublie, AOption));

inline TRef<IServicePanneauLumineux> ServicePanneauLumineux(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePanneauLumineux>();
}
inline TRef<IServicePanneauLumineux> ServicePanneauLumineux(TBaseXi& ABase) {
  return ServiceDeBase<IServicePanneauLumineux>(ABase);
}

}  // namespace korvo
