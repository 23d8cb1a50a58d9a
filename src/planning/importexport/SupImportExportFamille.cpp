#include "planning/importexport/SupImportExportFamille.h"

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "serialisation/Valeurs/UtilitaireFormatage.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;

KORVO_RS(SupImportExportFamille, GenreMatieres, "Matières");
KORVO_RS(SupImportExportFamille, GenreProfesseurs, "Enseignants");
KORVO_RS(SupImportExportFamille, GenreClasses, "Promotions");
KORVO_RS(SupImportExportFamille, GenreEleves, "Étudiants");
KORVO_RS(SupImportExportFamille, GenreSalles, "Salles");
KORVO_RS(SupImportExportFamille, GenreCursus, "Cursus");
KORVO_RS(SupImportExportFamille, GenreModules, "Modules");
KORVO_RS(SupImportExportFamille, GenreCours, "Cours");
KORVO_RS(SupImportExportFamille, GenreEntreprises, "Entreprises");
KORVO_RS(SupImportExportFamille, GenreMaitresDeStage, "Maîtres de stage");
KORVO_RS(SupImportExportFamille, GenrePeriodesNotation, "Périodes de notation");
KORVO_RS(SupImportExportFamille, GenrePanneauLumineux, "Panneaux lumineux");

std::vector<std::string> NomsGenresFamilles() {
  // Read through the translations at each call: the dictionary may change.
  return {LireChaine(SupImportExportFamille_RS_GenreMatieres),
          LireChaine(SupImportExportFamille_RS_GenreProfesseurs),
          LireChaine(SupImportExportFamille_RS_GenreClasses),
          LireChaine(SupImportExportFamille_RS_GenreEleves),
          LireChaine(SupImportExportFamille_RS_GenreSalles),
          LireChaine(SupImportExportFamille_RS_GenreCursus),
          LireChaine(SupImportExportFamille_RS_GenreModules),
          LireChaine(SupImportExportFamille_RS_GenreCours),
          LireChaine(SupImportExportFamille_RS_GenreEntreprises),
          LireChaine(SupImportExportFamille_RS_GenreMaitresDeStage),
          LireChaine(SupImportExportFamille_RS_GenrePeriodesNotation),
          LireChaine(SupImportExportFamille_RS_GenrePanneauLumineux)};
}

namespace {

// Leading and trailing blanks and control characters removed.
std::string SansBlancs(const std::string& ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

}  // namespace

bool GenreFamilleDeNom(const std::string& ANom, TypeGenreFamilles& AGenre) {
  const std::vector<std::string> noms = NomsGenresFamilles();
  const std::string nom = SansBlancs(ANom);
  for (size_t i = 0; i < noms.size(); ++i)
    if (!ChainesDifferentes(nom, noms[i])) {
      AGenre = static_cast<TypeGenreFamilles>(i);
      return true;
    }
  return false;
}

// ---- List of kinds ----

void TChampImportListeGenre::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
  std::string messages;
  for (const std::string& valeur : FVal) {
    TypeGenreFamilles genre;
    if (GenreFamilleDeNom(valeur, genre)) continue;
    if (!messages.empty()) messages += "\r\n";
    messages += Format(SupImportExportFamille_RS_GenreInconnu, {SansBlancs(valeur)});
  }
  if (!messages.empty()) throw EExceptionImportStatut(TypeSolutionErreurImportation::SEI_PasDeSolution, AVal, messages);
}

TypeGenreFamilles TChampImportListeGenre::GetGenreFamille(int32_t AIndice) const {
  TypeGenreFamilles genre = GF_Professeurs;
  if (AIndice < 0 || AIndice >= NbValeurs() || !GenreFamilleDeNom(FVal[static_cast<size_t>(AIndice)], genre))
    return GF_Professeurs;
  return genre;
}

// ---- Family export ----

void TExportFamille::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FFamille = Declarer<TChampExportString>(*this, "FAMILLES", "FAMILLE", false);
  FGenres = Declarer<TChampExportListeSimple>(*this, "genres", "Genre", false);
  FRubrique = Declarer<TChampExportString>(*this, "Rub", "Rubrique", false);
}

std::vector<std::string> TExportFamille::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

void TExportFamille::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FListeFamille = FXiBase->XiSousFamille->IndexFamilleNom->Numeros().Items();
  SetNombreTuple(static_cast<int32_t>(FListeFamille.size()));
}

bool TExportFamille::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  TBaseXiZK& b = *FXiBase;
  for (++FCptData; FCptData <= static_cast<int32_t>(FListeFamille.size()); ++FCptData) {
    const TypeSousFamille* s = b.XiSousFamille->Contenu(FListeFamille[static_cast<size_t>(FCptData - 1)]);
    const TypeFamille* f = s ? b.XiFamille->Contenu(s->NumeroFamille) : nullptr;
    if (!f) continue;
    FNumero->SetVal(std::to_string(FCptData));
    FFamille->SetVal(f->Nom);
    std::vector<std::string> genres;
    const std::vector<std::string> noms = NomsGenresFamilles();
    for (size_t g = 0; g < noms.size(); ++g)
      if ((f->Genres >> g) & 1u) genres.push_back(noms[g]);
    FGenres->SetVal(std::move(genres));
    FRubrique->SetVal(s->Nom);
    return true;
  }
  return false;
}

// ---- Family import ----

void TImportFamille::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  AjouterChamp(Champ(FFamille, "FAMILLES", true, 30));
  AjouterChamp(Champ(FGenres, "genres", true));
  AjouterChamp(Champ(FRubrique, "Rub", false, 30));
}

bool TImportFamille::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                  const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) return true;
  const bool avecRubrique = ACorresp.EstAssocie(FRubrique) && FRubrique->ValeurEstRenseignee();
  for (int32_t i = 0; i < FGenres->NbValeurs(); ++i) {
    const TypeGenreFamilles genre = FGenres->GetGenreFamille(i);
    bool cree = false;
    const uint32_t famille = TrouverOuCreerFamille(FFamille->Val(), genre, cree);
    if (famille == 0) {
      SetCodeErreur(CVIE_FamilleIntrouvable);
      if (AHandlerErreur) AHandlerErreur(CodeErreur(), this, nullptr, ANumeroLigne, {});
      return false;
    }
    if (cree) AjouterCreationEntite("Famille", true, 1);
    if (avecRubrique) {
      bool sousCree = false;
      TrouverOuCreerSousFamille(FRubrique->Val(), famille, genre, sousCree);
      if (sousCree) AjouterCreationEntite("SousFamille", true, 1);
    }
  }
  return true;
}

}  // namespace korvo
