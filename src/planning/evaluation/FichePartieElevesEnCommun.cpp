#include "planning/evaluation/FichePartieElevesEnCommun.h"

#include <utility>

#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

namespace {

using E = TypeEtatDuLien;

// Parts list columns, students list columns.
enum { ColPartie1, ColLien, ColPartie2 };
enum { ColEleveEnCommun, ColPresencePartie1, ColPresencePartie2 };

TFichePartieElevesEnCommun::TBoucleModale& BoucleModale() {
  static TFichePartieElevesEnCommun::TBoucleModale boucle;
  return boucle;
}

std::vector<TInfoColonneElevesEnCommun> ColonnesDesParties() {
  return {{"ColPartie1", 178, LireChaine(FichePartieElevesEnCommun_RS_TitrePartie1), false},
          {"ColLien", 60, LireChaine(FichePartieElevesEnCommun_RS_TitreLien), true},
          {"ColPartie2", 178, LireChaine(FichePartieElevesEnCommun_RS_TitrePartie2), false}};
}

// The display of the parts in the presence columns' titles.
constexpr TypeParametresAffichage ParamsTitrePresence{PAI_Diplome, PAI_NomTDOpt, PAI_NomDiplome};

}  // namespace

const char* ImageEtatDuLien(TypeEtatDuLien AEtat) {
  switch (AEtat) {
    case E::Main:
      return ImageLienManuel;
    case E::BonhommeNoir:
      return ImageLienAutoNoir;
    case E::BonhommeGris:
      return ImageLienAutoGris;
    case E::MainEtBonhommeNoir:
      return ImageLienManuelAutoNoir;
    case E::MainEtBonhommeGris:
      return ImageLienManuelAutoGris;
    case E::Rien:
      break;
  }
  return "";
}

TFichePartieElevesEnCommun::TBoucleModale TFichePartieElevesEnCommun::DefinirBoucleModale(TBoucleModale ABoucle) {
  return std::exchange(BoucleModale(), std::move(ABoucle));
}

TFichePartieElevesEnCommun::TFichePartieElevesEnCommun()
    : TObjetInterfacable(true),
      Caption(LireChaine(FichePartieElevesEnCommun_RS_Caption)),
      TexteAucuneSelection(LireChaine(FichePartieElevesEnCommun_RS_AucuneSelection)),
      TitreListeDePartie(LireChaine(FichePartieElevesEnCommun_RS_TitreListeDePartie)),
      PremiereLigne(LireChaine(FichePartieElevesEnCommun_RS_PremiereLigne)),
      DeuxiemeLigne(LireChaine(FichePartieElevesEnCommun_RS_DeuxiemeLigne)),
      TroisiemeLigne(LireChaine(FichePartieElevesEnCommun_RS_TroisiemeLigne)),
      QuatriemeLigne(LireChaine(FichePartieElevesEnCommun_RS_QuatriemeLigne)),
      TextePoint(LireChaine(FichePartieElevesEnCommun_RS_Point)),
      BoutonAnnuler(LireChaine(FichePartieElevesEnCommun_RS_Annuler)),
      BoutonValider(LireChaine(FichePartieElevesEnCommun_RS_Valider)),
      FColonnesParties(ColonnesDesParties()) {}

void TFichePartieElevesEnCommun::Executer(TypeResultMiseEnConformite& AResultat) {
  FColonnesParties = ColonnesDesParties();
  AResultat.Init();
  FLigneSelectionnee = -1;
  // The first pair, under the first class row.
  if (!SelectionnerPartie(1)) ConstruireListeEleves();
  FResultatModal = 0;
  if (const TBoucleModale& boucle = BoucleModale()) boucle(*this);
  if (FResultatModal == 0) FResultatModal = mrCancel;
  if (FDonnees) {
    AResultat.ANombreCoursDepositionnes = FDonnees->NbCoursDepositionnes;
    AResultat.ANombreCoursModifies = FDonnees->NbCoursModifies;
    AResultat.ANombreGroupesModifies = FDonnees->NbGroupesModifies;
    AResultat.AListeCoursAExtraire = FDonnees->LstCoursAExt;
    AResultat.AListeGroupeAExtraire = FDonnees->LstGroupeAExt;
    AResultat.AListeCoursNonDepositionnes = FDonnees->LstCoursNonDepositionnes;
    AResultat.ANombreCoursNonDepositionnes = static_cast<uint32_t>(FDonnees->LstCoursNonDepositionnes.Count());
  }
  AResultat.AActionAnnulee = FResultatModal == mrCancel;
}

// ---- Parts list ----

int32_t TFichePartieElevesEnCommun::NombreLignesParties() const {
  return FDonnees ? FDonnees->NombreElementPartieEleveEnCommun() : 0;
}

uint32_t TFichePartieElevesEnCommun::NumeroPaire(int32_t ALigne) const {
  if (!FDonnees || ALigne < 0 || ALigne >= NombreLignesParties()) return 0;
  return FDonnees->TablePartieEleveEnCommun->NumerosAffichage().Items()[static_cast<size_t>(ALigne)];
}

bool TFichePartieElevesEnCommun::EstLigneClasse(int32_t ALigne) const {
  const uint32_t n = NumeroPaire(ALigne);
  return n != 0 && FDonnees->TablePartieEleveEnCommun->Contenu(n)->EstUneClasse;
}

bool TFichePartieElevesEnCommun::SelectionnerPartie(int32_t ALigne) {
  if (NumeroPaire(ALigne) == 0 || EstLigneClasse(ALigne)) return false;
  FLigneSelectionnee = ALigne;
  ConstruireListeEleves();
  return true;
}

TCelluleElevesEnCommun TFichePartieElevesEnCommun::CellulePartie(int32_t ALigne, int32_t AColonne) const {
  TCelluleElevesEnCommun cellule;
  const uint32_t n = NumeroPaire(ALigne);
  if (n == 0) return cellule;
  const TypePartieEleveEnCommun& paire = *FDonnees->TablePartieEleveEnCommun->Contenu(n);
  const bool selectionnee = ALigne == FLigneSelectionnee;
  if (paire.EstUneClasse) {
    cellule.FondSecondaire = true;
    if (AColonne == ColPartie1) {
      cellule.Texte = paire.NomEtCouleurClasse.NomClasseOuGroupe;
      cellule.Couleur = paire.NomEtCouleurClasse.CouleurPromo;
    }
    return cellule;
  }
  switch (AColonne) {
    case ColPartie1:
    case ColPartie2: {
      const TypeNomEtCouleurPromo& nom = AColonne == ColPartie1 ? paire.NomEtCouleurPartie1 : paire.NomEtCouleurPartie2;
      cellule.Texte = TexteNomEtCouleurPromo(nom);
      cellule.Couleur = nom.CouleurTD;
      cellule.FondNonEditable = !selectionnee;
      break;
    }
    case ColLien:
      cellule.Image = ImageEtatDuLien(paire.EtatDuLien);
      if (paire.EtatDuLien == E::BonhommeNoir || paire.EtatDuLien == E::BonhommeGris)
        cellule.FondNonEditable = paire.EtatDuLienDepart == paire.EtatDuLien;  // no manual link to take off
      else if (paire.EtatDuLien == E::Rien)
        cellule.FondNonEditable = !AvecMain(paire.EtatDuLienDepart) && !selectionnee;
      break;
    default:
      break;
  }
  return cellule;
}

std::string TFichePartieElevesEnCommun::IndicationPartie(int32_t ALigne, int32_t AColonne,
                                                         int32_t ALargeurTexte) const {
  const uint32_t n = NumeroPaire(ALigne);
  if (n == 0 || (AColonne != ColPartie1 && AColonne != ColPartie2)) return "";
  const TypePartieEleveEnCommun& paire = *FDonnees->TablePartieEleveEnCommun->Contenu(n);
  if (paire.EstUneClasse) return "";
  if (ALargeurTexte < FColonnesParties[static_cast<size_t>(AColonne)].Largeur - 30) return "";
  return AColonne == ColPartie1 ? paire.StrNomPartie1 : paire.StrNomPartie2;
}

void TFichePartieElevesEnCommun::CliquerLien(int32_t ALigne) {
  const uint32_t n = NumeroPaire(ALigne);
  if (n == 0 || EstLigneClasse(ALigne)) return;
  TypePartieEleveEnCommun paire = *FDonnees->TablePartieEleveEnCommun->Contenu(n);
  switch (paire.EtatDuLien) {
    case E::Main:
      paire.EtatDuLien = E::Rien;
      break;
    case E::MainEtBonhommeNoir:
      paire.EtatDuLien = E::BonhommeNoir;
      break;
    case E::MainEtBonhommeGris:
      paire.EtatDuLien = E::BonhommeGris;
      break;
    default:
      if (!AvecMain(paire.EtatDuLienDepart)) return;
      paire.EtatDuLien = paire.EtatDuLienDepart;
      break;
  }
  FDonnees->TablePartieEleveEnCommun->Modifier(n, paire);
}

// ---- Students list ----

void TFichePartieElevesEnCommun::ConstruireListeEleves() {
  const uint32_t n = NumeroPaire(FLigneSelectionnee);
  FPanelListeElevesVisible = n != 0;
  FColonnesEleves.clear();
  FTitreEleveConcerne.clear();
  if (n == 0) return;
  const TypePartieEleveEnCommun& paire = *FDonnees->TablePartieEleveEnCommun->Contenu(n);
  FTitreEleveConcerne = LireChaine(FichePartieElevesEnCommun_RS_EtudiantsConcernes) + " : " +
                        std::to_string(FDonnees->NombreElevesCommunPourLaPartieNumero(n)) + "/" +
                        std::to_string(FDonnees->NombreElementsTableElevesEnCommunPourPartieNumero(n));
  const TRequetesVisuClasse& visu = *RequetesZK(FDonnees->Base())->VisuClasse;
  FColonnesEleves = {{"ColEleveEnCommun", 140, LireChaine(FichePartieElevesEnCommun_RS_TitreEleves), false},
                     {"ColPresencePartie1", 98, visu.StrClasse(paire.NumeroPartie1, ParamsTitrePresence, " - "), true},
                     {"ColPresencePartie2", 98, visu.StrClasse(paire.NumeroPartie2, ParamsTitrePresence, " - "), true}};
}

int32_t TFichePartieElevesEnCommun::NombreLignesEleves() const {
  const uint32_t n = NumeroPaire(FLigneSelectionnee);
  return n == 0 ? 0 : FDonnees->NombreElementsTableElevesEnCommunPourPartieNumero(n);
}

uint32_t TFichePartieElevesEnCommun::NumeroEleve(int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= NombreLignesEleves()) return 0;
  const uint32_t n = NumeroPaire(FLigneSelectionnee);
  return FDonnees->TableEleveEnCommun->ElevesDePartie(n).Items()[static_cast<size_t>(ALigne)];
}

TCelluleElevesEnCommun TFichePartieElevesEnCommun::CelluleEleve(int32_t ALigne, int32_t AColonne) const {
  TCelluleElevesEnCommun cellule;
  const uint32_t n = NumeroEleve(ALigne);
  if (n == 0) return cellule;
  const TypeEleveEnCommun& eleve = *FDonnees->TableEleveEnCommun->Contenu(n);
  bool coche = false;
  switch (AColonne) {
    case ColEleveEnCommun:
      cellule.Texte = eleve.StrEleve;
      return cellule;
    case ColPresencePartie1:
      coche = eleve.EtatCoches == CocheDeuxParties ? (eleve.EtatCochesEdites & CochePartie1) != 0
                                                   : eleve.EtatCoches == CochePartie1;
      break;
    case ColPresencePartie2:
      coche = eleve.EtatCoches == CocheDeuxParties ? (eleve.EtatCochesEdites & CochePartie2) != 0
                                                   : eleve.EtatCoches == CochePartie2;
      break;
    default:
      return cellule;
  }
  if (coche) cellule.Image = ImageCoche;
  return cellule;
}

bool TFichePartieElevesEnCommun::CliquerPresence(int32_t ALigne, int32_t AColonne) {
  const uint32_t n = NumeroEleve(ALigne);
  if (n == 0 || (AColonne != ColPresencePartie1 && AColonne != ColPresencePartie2)) return false;
  if (FDonnees->TableEleveEnCommun->Contenu(n)->EtatCoches != CocheDeuxParties) return false;
  FDonnees->ModifierRelationElevePartie(NumeroPaire(FLigneSelectionnee), n, AColonne == ColPresencePartie1 ? 1 : 2);
  ConstruireListeEleves();
  return true;
}

void TFichePartieElevesEnCommun::Valider() {
  if (FDonnees) {
    TPatience patience(LireChaine(FichePartieElevesEnCommun_RS_TraitementEnCours));
    FDonnees->ValiderLesModificationsSurLesEleves();
    FDonnees->MettreLesCoursEnConformite();
  }
  FResultatModal = mrOk;
}

}  // namespace korvo
