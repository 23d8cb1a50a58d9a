#include "ServeurGraphique/Ecrans/SupContenuServeurDonnees.h"

#include <QtGui/QPainter>

#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"
#include "ServeurGraphique/Ecrans/ReglesAffectationUtilisateurs.h"

namespace korvo {

namespace {

const char* const kNomsColonnes[TContenuServeurDonnees::NombreColonnes] = {
    "Etat", "Nom", "NomPublication", "BaseDeDonnees", "Localisation", "Administrateur"};

}  // namespace

TContenuServeurDonnees::TContenuServeurDonnees(TXiServeurDonnees* AServeurs, TTableauOuvert<uint32_t> ASelection,
                                               uint32_t AUtilisateur, TXiGroupeUtilisateurs* AGroupes,
                                               TXiUtilisateur* AUtilisateurs, TXiAffectationUtilisateur* AAffectations)
    : TContenuSelecXiEditable<TypeServeurDonnees>(AServeurs->IndexNomSysteme, TTableauOuvert<uint32_t>{}, ASelection),
      FUtilisateur(AUtilisateur),
      FGroupes(AGroupes),
      FUtilisateurs(AUtilisateurs),
      FAffectations(AAffectations) {
  FTous = true;
  SetFiltreLigne(
      [this](uint32_t AServeur) { return FAffectations && FAffectations->EstAdministrateur(FUtilisateur, AServeur); });
}

std::vector<uint32_t> TContenuServeurDonnees::ServeursSelectionnes(TModeleListeSelec* AListe) const {
  std::vector<uint32_t> r;
  if (!AListe) return r;
  uint32_t article = 0;
  for (int32_t ligne : AListe->GetSelection())
    if (TContenuSelecXi<TypeServeurDonnees>::ArticleDeLigne(ligne, article)) r.push_back(article);
  return r;
}

void TContenuServeurDonnees::TexteEnregistrement(uint32_t Article, const TypeServeurDonnees& Contenu, int32_t Colonne,
                                                 TypeFondCellule&, std::string& Texte) {
  switch (Colonne) {
    case 1:
      Texte = Contenu.NomSysteme;
      break;
    case 2:
      Texte = Contenu.NomPublie;
      break;
    case 3:
      Texte = NomFichierBaseCourt(Contenu.FichierBase);
      break;
    case 4:
      Texte = Contenu.ParametresPublication.NomMachineLocal;
      break;
    case 5:
      Texte = FAffectations && FUtilisateurs ? AdministrateursDuPlanning(*FAffectations, *FUtilisateurs, Article)
                                             : std::string();
      break;
    default:
      Texte.clear();
  }
}

void TContenuServeurDonnees::DessinerEnregistrement(TModeleListeSelec*, uint32_t, const TypeServeurDonnees& Contenu,
                                                    int32_t Colonne, int32_t, bool, QPainter* Canvas,
                                                    const TRectControle& Rect) {
  if (Colonne != 0 || !Canvas) return;
  const QImage image = ImageSkinGrille(
      nullptr, Contenu.Etat == ES_Arrete ? "IdentificationApplicationServeurGris" : "IdentificationApplicationServeur");
  if (image.isNull()) return;
  Canvas->drawImage(Rect.Left + (Rect.Right - Rect.Left - image.width()) / 2, Rect.Top + 2, image);
}

void TContenuServeurDonnees::TexteTitre(TModeleListeSelec*, int32_t Colonne, std::string& Texte) {
  switch (Colonne) {
    case 1:
      Texte = LireChaine(ContenuServeurDonnees_RS_ColonneNom);
      break;
    case 2:
      Texte = LireChaine(ContenuServeurDonnees_RS_ColonneNomPublication);
      break;
    case 3:
      Texte = LireChaine(ContenuServeurDonnees_RS_ColonneBase);
      break;
    case 4:
      Texte = LireChaine(ContenuServeurDonnees_RS_ColonneLocalisation);
      break;
    case 5:
      Texte = LireChaine(ContenuServeurDonnees_RS_ColonneAdministrateur);
      break;
    default:
      Texte.clear();
  }
}

void TContenuServeurDonnees::Hint(TModeleListeSelec*, int32_t Colonne, int32_t Ligne, bool&, std::string& Texte) {
  Texte.clear();
  uint32_t article = 0;
  TypeServeurDonnees serveur;
  if (!ArticleDeLigne(Ligne, article) || !GetXi()->LireArticle(article, serveur)) return;
  if (Colonne == 0) Texte = HintEtatServeur(serveur.Etat);
  if (Colonne == 3) Texte = serveur.FichierBase;
}

void TContenuServeurDonnees::HintColonne(TModeleListeSelec*, int32_t Colonne, std::string& Texte) {
  Texte = Colonne == 4   ? LireChaine(ContenuServeurDonnees_RS_HintLocalisation)
          : Colonne == 5 ? LireChaine(ContenuServeurDonnees_RS_HintAdministrateur)
                         : std::string();
}

void TContenuServeurDonnees::NomColonne(int32_t Colonne, std::string& Nom) {
  Nom = Colonne >= 0 && Colonne < NombreColonnes ? kNomsColonnes[Colonne] : "";
}

}  // namespace korvo
