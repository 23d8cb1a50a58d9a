#include "ServeurGraphique/Ecrans/SupContenuUtilisateurs.h"

#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include "Librairies/ComposantsTransitoires/AffectationsUtilisateurs.h"
#include "Librairies/ComposantsTransitoires/EcranSelection.h"
#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"
#include "ServeurGraphique/Ecrans/ReglesAffectationUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

constexpr int kRetraitProfil = 20;
constexpr int kRetraitUtilisateur = 5;

uint32_t GroupeDeLigne(const TContenuLigne& ALigne) {
  if (ALigne.GenreLigne == GenreLigneProfil) return ALigne.NumeroRef;
  if (const auto* g = std::get_if<int64_t>(&ALigne.ComplementRef)) return static_cast<uint32_t>(*g);
  return 0;
}

void Message(const std::string& ATexte, const TChaineRessource& ATitre) {
  AfficherMessageSimple(true, ATexte, LireChaine(ATitre), GenreMessageInformation, BoutonFermer);
}

}  // namespace

TContenuSelecZK_Utilisateurs::TContenuSelecZK_Utilisateurs(TXiGroupeUtilisateurs* AGroupes, uint32_t APlanning,
                                                           TXiUtilisateur* AUtilisateurs,
                                                           TXiAffectationUtilisateur* AAffectations)
    : ChoixUtilisateurs([](QWidget* ASource, uint32_t AGroupe, uint32_t APlanningChoix) {
        return ChoisirUtilisateurs(ASource, AGroupe, APlanningChoix);
      }),
      FGroupes(AGroupes),
      FPlanning(APlanning),
      FUtilisateurs(AUtilisateurs),
      FAffectations(AAffectations) {}

std::unique_ptr<TContenusLignes> TContenuSelecZK_Utilisateurs::ChargerLignes() {
  auto lignes = std::make_unique<TContenusLignes>();
  FDroitEdition = FAffectations && FAffectations->EstAdministrateur(FUtilisateurConnecte, FPlanning);
  if (!FGroupes || !FUtilisateurs || !FAffectations) return lignes;
  for (const TLigneAffectation& l : LignesAffectation(*FGroupes, *FUtilisateurs, *FAffectations, FPlanning)) {
    if (l.Genre == GenreLigneProfil)
      lignes->Add(std::make_unique<TContenuLigne>(
          GenreLigneProfil, l.Numero, int64_t{0}, 0,
          TypeCliquabiliteLigne{TypeElementCliquabilite::cNonMultiSelectionnable}, cEtatDecoche));
    else
      lignes->Add(std::make_unique<TContenuLigne>(GenreLigneUtilisateur, l.Numero, int64_t{l.Groupe}, 1,
                                                  TypeCliquabiliteLigne{}, cEtatDecoche));
  }
  return lignes;
}

std::vector<uint32_t> TContenuSelecZK_Utilisateurs::UtilisateursDesLignes(TTableauOuvert<int32_t> ALignes) const {
  std::vector<uint32_t> r;
  for (int32_t ligne : ALignes)
    if (const TContenuLigne* l = GetLigne(ligne); l && l->GenreLigne == GenreLigneUtilisateur)
      r.push_back(l->NumeroRef);
  return r;
}

int32_t TContenuSelecZK_Utilisateurs::SupprimerAffectations(const std::vector<uint32_t>& AUtilisateurs) {
  int32_t echecs = 0;
  for (uint32_t u : AUtilisateurs) {
    const uint32_t affectation = FAffectations ? FAffectations->AffectationDe(u, FPlanning) : 0;
    if (affectation == 0 || !SupprimerAffectation(affectation)) ++echecs;
  }
  if (echecs > 0)
    Message(MessageEchecsSuppression(echecs, static_cast<int32_t>(AUtilisateurs.size())),
            AffectationUtilisateurs_RS_SuppressionImpossible);
  return echecs;
}

int32_t TContenuSelecZK_Utilisateurs::DeplacerVersGroupe(const std::vector<uint32_t>& AUtilisateurs, uint32_t AGroupe) {
  int32_t refuses = 0;
  for (uint32_t u : AUtilisateurs) {
    if (!DeplacementAutorise(*FGroupes, *FUtilisateurs, u, AGroupe)) {
      ++refuses;
      continue;
    }
    // A refused call leaves its journal line there; the refill shows the user where he was.
    AffecterUtilisateur(u, AGroupe, FPlanning);
  }
  if (refuses > 0)
    Message(LireChaine(AffectationUtilisateurs_RS_AdministrateurRequis),
            AffectationUtilisateurs_RS_AffectationImpossible);
  return refuses;
}

std::string TContenuSelecZK_Utilisateurs::TexteGlisser(const std::vector<uint32_t>& AUtilisateurs) const {
  std::string texte;
  for (uint32_t u : AUtilisateurs) {
    if (!texte.empty()) texte += "\n";
    texte += FUtilisateurs ? FUtilisateurs->NomAffichage(u) : std::string();
  }
  return texte;
}

bool TContenuSelecZK_Utilisateurs::Clic(TModeleListeSelec* Sender, int32_t Ligne, int32_t Colonne, bool Extension) {
  const TContenuLigne* l = GetLigne(Ligne);
  if (!l || l->GenreLigne != GenreLigneProfil) return TContenuSelecBalaise::Clic(Sender, Ligne, Colonne, Extension);
  if (!FDroitEdition) return false;
  if (ChoixUtilisateurs) ChoixUtilisateurs(dynamic_cast<QWidget*>(Sender), l->NumeroRef, FPlanning);
  if (Sender) Sender->ActualiserContenu(true);
  return false;
}

bool TContenuSelecZK_Utilisateurs::Supprimer(TModeleListeSelec*, TTableauOuvert<int32_t> Lignes) {
  if (!FDroitEdition) return false;
  const std::vector<uint32_t> utilisateurs = UtilisateursDesLignes(Lignes);
  if (utilisateurs.empty()) return false;
  SupprimerAffectations(utilisateurs);
  return true;
}

void TContenuSelecZK_Utilisateurs::Deposer(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes, QWidget*,
                                           const TPointControle& Point, bool SurListe) {
  if (!FDroitEdition) return;
  const std::vector<uint32_t> utilisateurs = UtilisateursDesLignes(Lignes);
  if (utilisateurs.empty()) return;
  if (SurListe) {
    const TContenuLigne* cible = GetLigne(Point.Y);
    if (!cible) return;
    DeplacerVersGroupe(utilisateurs, GroupeDeLigne(*cible));
  } else {
    SupprimerAffectations(utilisateurs);
  }
  if (Sender) Sender->ActualiserContenu(true);
}

void TContenuSelecZK_Utilisateurs::RequeteSuppression(TModeleListeSelec*, TTableauOuvert<int32_t> Lignes,
                                                      std::string& Message) {
  Message = FDroitEdition ? TexteGlisser(UtilisateursDesLignes(Lignes)) : std::string();
}

void TContenuSelecZK_Utilisateurs::RequeteDeplacement(TModeleListeSelec*, TTableauOuvert<int32_t> Lignes,
                                                      std::string& Message) {
  Message = FDroitEdition ? TexteGlisser(UtilisateursDesLignes(Lignes)) : std::string();
}

void TContenuSelecZK_Utilisateurs::GetTexte(TModeleListeSelec*, int32_t Colonne, int32_t Ligne, TypeFondCellule&,
                                            std::string& Texte) {
  Texte.clear();
  const TContenuLigne* l = GetLigne(Ligne);
  if (!l || !FGroupes || !FUtilisateurs) return;
  if (l->GenreLigne == GenreLigneProfil) {
    if (const TypeGroupeUtilisateurs* g = FGroupes->Contenu(l->NumeroRef)) Texte = g->Nom;
  } else if (Colonne == 0) {
    if (const TypeUtilisateur* u = FUtilisateurs->Contenu(l->NumeroRef)) Texte = u->LoginUtilisateur.ValeurEnClair();
  } else {
    Texte = FUtilisateurs->NomAffichage(l->NumeroRef);
  }
}

void TContenuSelecZK_Utilisateurs::Couleurs(TModeleListeSelec* Sender, int32_t, int32_t Ligne, bool Selectionne,
                                            QFont* Font, QBrush* Brush, std::string&, TRectControle& Rect, int32_t&) {
  const TContenuLigne* l = GetLigne(Ligne);
  if (!l) return;
  if (l->GenreLigne == GenreLigneProfil) {
    if (Font) Font->setBold(true);
    if (auto* liste = dynamic_cast<TListeSelec*>(Sender); liste && Brush && !Selectionne)
      *Brush = QBrush(TKvbsSkinData::VersQColor(liste->GetCouleurNiveau(2)));
    Rect.Left += kRetraitProfil;
  } else {
    Rect.Left += kRetraitUtilisateur;
  }
  // The cell's drawing, which follows, paints the indentation in the same colour.
  FCouleurRetrait = Brush ? Brush->color() : QColor();
}

void TContenuSelecZK_Utilisateurs::DessinerCellule(TModeleListeSelec*, int32_t Colonne, int32_t Ligne, bool,
                                                   QPainter* Canvas, const TRectControle& Rect) {
  const TContenuLigne* l = GetLigne(Ligne);
  if (!Canvas || !l) return;
  const int retrait = l->GenreLigne == GenreLigneProfil ? kRetraitProfil : kRetraitUtilisateur;
  if (FCouleurRetrait.isValid())
    Canvas->fillRect(QRect(Rect.Left - retrait, Rect.Top, retrait, Rect.Bottom - Rect.Top), FCouleurRetrait);
  // The picture at the line's top-left corner: in its first column.
  if (l->GenreLigne != GenreLigneProfil || Colonne != 0) return;
  const QImage image = ImageSkinGrille(nullptr, "+AjoutItem");
  if (!image.isNull()) Canvas->drawImage(Rect.Left - kRetraitProfil + 4, Rect.Top + 4, image);
}

void TContenuSelecZK_Utilisateurs::TexteTitre(TModeleListeSelec*, int32_t Colonne, std::string& Texte) {
  Texte = LireChaine(Colonne == 0 ? AffectationUtilisateurs_RS_ColonneCode : AffectationUtilisateurs_RS_ColonneNom);
}

void TContenuSelecZK_Utilisateurs::Hint(TModeleListeSelec*, int32_t, int32_t Ligne, bool&, std::string& Texte) {
  Texte.clear();
  const TContenuLigne* l = GetLigne(Ligne);
  if (l && l->GenreLigne == GenreLigneUtilisateur) Texte = TexteGlisser({l->NumeroRef});
}

void TContenuSelecZK_Utilisateurs::NomColonne(int32_t Colonne, std::string& Nom) {
  Nom = Colonne == 0 ? "Code" : "Nom";
}

}  // namespace korvo
