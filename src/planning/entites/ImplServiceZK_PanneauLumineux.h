// TServicePanneauLumineux: the display-panel service; a panel's credentials go through the credentials service.
// Every operation entered from the network needs the right to manage display panels. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_PanneauLumineux.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServicePanneauLumineux : public TServiceEntite, public virtual IServicePanneauLumineux {
  KORVO_CLASSE(TServicePanneauLumineux, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePanneauLumineux)
 public:
  using TServiceEntite::TServiceEntite;

  // The number of group levels of a panel's items.
  static constexpr int32_t kNombreGroupes = 6;
  // The group level (from 1) and the position in the group (from 1) of each kind of item on a new panel.
  static int32_t GroupeDe(TypeGenreAffichePanneau AGenre);
  static int32_t PositionDansGroupe(TypeGenreAffichePanneau AGenre);
  // Whether the kind opens its group.
  static bool EstTeteDeGroupe(TypeGenreAffichePanneau AGenre);

  // In a transaction of its own.
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroPanneauLumineux, const std::string& ANom) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPanneauLumineux,
                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierIdentifiantConnexion(uint32_t ANumeroPanneauLumineux, const TypeLoginChiffre& AIdentifiant) override;
  [[nodiscard]] TRef<IResultat> ModifierNomEtablissement(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                         const std::string& ANomEtablissement,
                                                         TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierNomPage(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                const std::string& ANomPage,
                                                TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierJeuxCouleurPolice(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                          TypeJeuxCouleurPolice AJeuxCouleurPolice,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierIntervalleDefilement(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                             int32_t ANombreSeconde,
                                                             TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierNombrePlaceAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                           int32_t ANombreNombrePlaceAffiche,
                                                           TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierNatureCours(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                    TypeEnsembleNatureCours AEnsNaturesCours,
                                                    TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierTheme(const std::vector<uint32_t>& ATableauPanneauxLumineux, TypeTheme ATheme,
                                              TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierCoefPolice(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                   int32_t ACoefPolice, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierVisibiliteInfoAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                              TypeGenreAffichePanneau AGenreAffiche, bool AVisible,
                                                              TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierOrdreInfoAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                         TypeGenreAffichePanneau AGenreAffiche, int32_t ADifferentiel,
                                                         TypeOptionOperationTableau AOption) override;
  void CreerRelationPanneauxRessource(uint32_t ANumeroPanneauxLumineux, uint32_t ANumeroRessource,
                                      uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> SupprimerRelationPanneauxRessource(
      const std::vector<uint32_t>& ATableauPanneauxLumineux, const std::vector<uint32_t>& ATableauNumeroRessource,
      TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMemoAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                    bool AMemoAffiche, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierPublication(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                    bool AEstPublie, TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // For a call entered from the network: the right to manage display panels.
  void VerifierDroit() const;
  // A modification (deletion) batch over the panels, each element checked, then done in a transaction of its own.
  template <class F>
  [[nodiscard]] TRef<IResultat> Tableau(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                        bool ASuppression, F&& AOperation);
  // A modification batch setting one field of each panel.
  template <class V>
  [[nodiscard]] TRef<IResultat> ModifierChampTableau(const std::vector<uint32_t>& ANumeros,
                                                     V TypePanneauLumineux::*AChamp, const V& AValeur,
                                                     TypeOptionOperationTableau AOption);
  void DeplacerGroupe(uint32_t APanneau, TypeGenreAffichePanneau AGenreAffiche, int32_t ADifferentiel);
  void Supprimer(uint32_t APanneau);
  // The minimum length of a password: the web-publication setting, 8 without it.
  uint32_t LongueurMotDePasse() const;
};

}  // namespace korvo
