#include "planning/evaluation/MiseEnConformiteElevesEnCommun.h"

#include <memory>
#include <utility>

#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"

namespace korvo {

namespace {

TFabriqueFicheElevesEnCommuns& Fabrique() {
  static TFabriqueFicheElevesEnCommuns fabrique;
  return fabrique;
}

// The display of classes and students in the data objects of the entry points.
constexpr TypeParametresAffichage ParamsAffPromo{PAI_Diplome, PAI_NomTDOpt, PAI_NomDiplome};
constexpr TypeParametresAffichage ParamsAffEtudiant{PAI_Nom, PAI_Prenom};

std::string LigneCompteRendu(uint32_t ANombre, const TChaineRessource& AUn, const TChaineRessource& APlusieurs) {
  return "    - " + std::to_string(ANombre) + " " + LireChaine(ANombre == 1 ? AUn : APlusieurs) + "\n";
}

}  // namespace

TFabriqueFicheElevesEnCommuns DefinirFabriqueFicheElevesEnCommuns(TFabriqueFicheElevesEnCommuns AFabrique) {
  return std::exchange(Fabrique(), std::move(AFabrique));
}

TRef<IFicheElevesEnCommuns> CreerFicheElevesEnCommuns() {
  if (const TFabriqueFicheElevesEnCommuns& fabrique = Fabrique()) return fabrique();
  return TRef<IFicheElevesEnCommuns>(CreerRef<TFichePartieElevesEnCommun>());
}

bool IlExisteDesConflitsElevesEnCommun(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses,
                                       bool AUniquementPromoDuTableau, bool AUniquementLiensAuto) {
  TPatience patience(LireChaine(FichePartieElevesEnCommun_RS_TraitementEnCours));
  TDonneesEleveEnCommun donnees(ABase, ParamsAffEtudiant, ParamsAffPromo);
  return donnees.Initialiser(AClasses, AUniquementPromoDuTableau, true, AUniquementLiensAuto);
}

bool ExecuterMiseEnConformite(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses, IFicheElevesEnCommuns* AFiche,
                              bool AUniquementPromoDuTableau, bool AUniquementLiensAuto,
                              TypeResultMiseEnConformite& AResultat) {
  std::unique_ptr<TDonneesEleveEnCommun> donnees;
  TDonneesEleveEnCommunPourAffichage* affichage = nullptr;
  {
    TPatience patience(LireChaine(FichePartieElevesEnCommun_RS_TraitementEnCours));
    if (AFiche) {
      auto d = std::make_unique<TDonneesEleveEnCommunPourAffichage>(ABase, ParamsAffEtudiant, ParamsAffPromo);
      affichage = d.get();
      donnees = std::move(d);
    } else {
      donnees = std::make_unique<TDonneesEleveEnCommun>(ABase, ParamsAffEtudiant, ParamsAffPromo);
    }
    donnees->Initialiser(AClasses, AUniquementPromoDuTableau, AFiche == nullptr, AUniquementLiensAuto);
  }
  if (donnees->NombreElementPartieEleveEnCommun() < 2) {
    AResultat.Init();
    return false;
  }
  if (AFiche) {
    // The window lets go of the data on every path: the data goes first.
    struct TLacher {
      IFicheElevesEnCommuns* Fiche;
      ~TLacher() { Fiche->SetDonnees(nullptr); }
    } lacher{AFiche};
    AFiche->SetDonnees(affichage);
    AFiche->Executer(AResultat);
  }
  return true;
}

void AfficherFicheElevesEnCommun(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses,
                                 bool AUniquementPromoDuTableau, bool AUniquementLiensAuto,
                                 TypeResultMiseEnConformite& AResultat) {
  TRef<IFicheElevesEnCommuns> fiche = CreerFicheElevesEnCommuns();
  ExecuterMiseEnConformite(ABase, AClasses, fiche.get(), AUniquementPromoDuTableau, AUniquementLiensAuto, AResultat);
}

bool MettreEnConformiteElevesEnCommun(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses,
                                      bool AUniquementPromoDuTableau, bool AUniquementLiensAuto, bool& AModifie) {
  TypeResultMiseEnConformite resultat;
  AfficherFicheElevesEnCommun(ABase, AClasses, AUniquementPromoDuTableau, AUniquementLiensAuto, resultat);
  AModifie = resultat.ANombreCoursDepositionnes != 0 || resultat.ANombreCoursModifies != 0 ||
             resultat.ANombreGroupesModifies != 0;
  AfficherCompteRenduMiseEnConformite(resultat);
  return !resultat.AActionAnnulee;
}

std::string TexteCompteRenduMiseEnConformite(const TypeResultMiseEnConformite& AResultat) {
  if (AResultat.ANombreCoursDepositionnes == 0 && AResultat.ANombreCoursNonDepositionnes == 0) return "";
  std::string texte = LireChaine(MiseEnConformiteElevesEnCommun_RS_Entete) + "\n\n";
  if (AResultat.ANombreCoursDepositionnes != 0)
    texte +=
        LigneCompteRendu(AResultat.ANombreCoursDepositionnes, MiseEnConformiteElevesEnCommun_RS_UnCoursDepositionne,
                         MiseEnConformiteElevesEnCommun_RS_CoursDepositionnes);
  if (AResultat.ANombreCoursNonDepositionnes != 0)
    texte += LigneCompteRendu(AResultat.ANombreCoursNonDepositionnes,
                              MiseEnConformiteElevesEnCommun_RS_UnCoursNonDepositionne,
                              MiseEnConformiteElevesEnCommun_RS_CoursNonDepositionnes);
  return texte;
}

void AfficherCompteRenduMiseEnConformite(const TypeResultMiseEnConformite& AResultat) {
  const std::string texte = TexteCompteRenduMiseEnConformite(AResultat);
  if (!texte.empty()) AfficherMessageSimple(true, texte, "", GenreMessageInformation, BoutonFermer);
}

bool VerifierElevesEnCommun(TBaseXiZK& ABase, bool AReparer, bool& AModifie) {
  AModifie = false;
  if (!ABase.ParametresConfiguration->GetGestionParEleves()) return false;
  const std::vector<uint32_t> classes = RessourcesDeGenre(ABase, TypeGenreRessource::Classe);
  if (!AReparer) return IlExisteDesConflitsElevesEnCommun(ABase, classes, false, false);
  return MettreEnConformiteElevesEnCommun(ABase, classes, false, false, AModifie);
}

}  // namespace korvo
