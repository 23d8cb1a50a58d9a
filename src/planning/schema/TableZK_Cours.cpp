#include "planning/schema/TableZK_Cours.h"

#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

TXiCours_Base::TXiCours_Base(TParametresTemps* AParametresTemps, TXiCopieUtilisateur* AXiCopieUtilisateur,
                             TXiMatiere* AXiMatiere, TXiMemoCours* AXiMemoCours, TXiPonderation* AXiPonderation,
                             TXiRegroupementCours* AXiRegroupementCours, TXiRessource* AXiRessource, TXiSite* AXiSite,
                             TXiTypologieCours* AXiTypologieCours)
    : ParametresTemps(AParametresTemps),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiMatiere(AXiMatiere),
      XiMemoCours(AXiMemoCours),
      XiPonderation(AXiPonderation),
      XiRegroupementCours(AXiRegroupementCours),
      XiRessource(AXiRessource),
      XiSite(AXiSite),
      XiTypologieCours(AXiTypologieCours) {}

TXiCours::~TXiCours() = default;

void TXiCours_Base::ApresConstruction() {
  TXiClientServeur<TypeCours>::ApresConstruction();
  IndexEtatParente = CreerIndex({"Etat", "ParenteCours"}, false);
  IndexNumeroMatiere = CreerIndex({"NumeroMatiere"}, false);
  IndexPlace = CreerIndex({"Place"}, false);
  IndexDernierModifiant = CreerIndex({"DernierModifiant"}, false);
  IndexParenteCours = CreerIndex({"ParenteCours"}, false);
  IndexProprietaireProtection = CreerIndex({"Proprietaire", "Protection"}, false);
  IndexNumeroMemo = CreerIndex({"NumeroMemo"}, false);
  IndexCreateur = CreerIndex({"GenreCreateur", "Createur"}, false);
  IndexGenreDernierModifiant = CreerIndex({"GenreDernierModifiant", "DernierModifiant"}, false);
  IndexNumeroCoursCopie = CreerIndex({"NumeroCoursCopie"}, false);
  IndexNumeroPonderation = CreerIndex({"NumeroPonderation"}, false);
  IndexNumeroPonderationT2 = CreerIndex({"NumeroPonderationT2"}, false);
  IndexNumeroRegroupement = CreerIndex({"NumeroRegroupement"}, false);
  IndexNumeroRessourceEchec = CreerIndex({"NumeroRessourceEchec"}, false);
  IndexNumeroSite = CreerIndex({"NumeroSite"}, false);
  IndexNumeroTypologie = CreerIndex({"NumeroTypologie"}, false);
}

void TXiCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeCours>::DeclarerReferencements();
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
  DeclarerReference("NumeroCoursCopie", this, true);
  DeclarerReference("NumeroMatiere", XiMatiere, false);
  DeclarerReference("NumeroMemo", XiMemoCours, true);
  DeclarerReference("NumeroPonderation", XiPonderation, false);
  DeclarerReference("NumeroPonderationT2", XiPonderation, false);
  DeclarerReference("NumeroRegroupement", XiRegroupementCours, true);
  DeclarerReference("NumeroRessourceEchec", XiRessource, true);
  DeclarerReference("NumeroSite", XiSite, true);
  DeclarerReference("NumeroTypologie", XiTypologieCours, false);
  DeclarerReferenceParGenre<TypeGenreModifiant>("Createur", "GenreCreateur", true);
  DeclarerReferenceParGenre<TypeGenreModifiant>("DernierModifiant", "GenreDernierModifiant", true);
}

std::vector<uint32_t> TXiCours_Base::ChercherParCreateur(TypeGenreModifiant AGenre, uint32_t ANumero) {
  TypeCours cle;
  cle.GenreCreateur = AGenre;
  cle.Createur = ANumero;
  return Chercher(IndexCreateur, cle, 2);
}

std::vector<uint32_t> TXiCours_Base::ChercherParDernierModifiant(TypeGenreModifiant AGenre, uint32_t ANumero) {
  TypeCours cle;
  cle.GenreDernierModifiant = AGenre;
  cle.DernierModifiant = ANumero;
  return Chercher(IndexGenreDernierModifiant, cle, 2);
}

std::vector<uint32_t> TXiCours_Base::ChercherParProprietaire(uint32_t ANumero) {
  TypeCours cle;
  cle.Proprietaire = ANumero;
  return Chercher(IndexProprietaireProtection, cle, 1);
}

#define KORVO_CHERCHER_PAR(Champ)                                             \
  std::vector<uint32_t> TXiCours_Base::ChercherPar##Champ(uint32_t ANumero) { \
    TypeCours cle;                                                            \
    cle.Champ = ANumero;                                                      \
    return Chercher(Index##Champ, cle, 1);                                    \
  }
KORVO_CHERCHER_PAR(NumeroCoursCopie)
KORVO_CHERCHER_PAR(NumeroMatiere)
KORVO_CHERCHER_PAR(NumeroMemo)
KORVO_CHERCHER_PAR(NumeroPonderation)
KORVO_CHERCHER_PAR(NumeroPonderationT2)
KORVO_CHERCHER_PAR(NumeroRegroupement)
KORVO_CHERCHER_PAR(NumeroSite)
KORVO_CHERCHER_PAR(NumeroTypologie)
#undef KORVO_CHERCHER_PAR

void TXiCours::InitialiserArticle(TypeCours& article) {
  TXiCours_Base::InitialiserArticle(article);
  article.ParenteCours = CoursSimple;
  article.Etat = APoser;
  article.Place = ParametresTemps ? ParametresTemps->GetPlacesParSemaine() : 0;
  article.Fractionnement = NonFractionnable;
  article.NumeroMatiere = 1;
  const uint32_t ponderation = XiPonderation ? XiPonderation->NumeroPonderationParDefaut : 0;
  article.NumeroPonderation = ponderation;
  article.NumeroPonderationT2 = ponderation;
  article.NumeroTypologie = XiTypologieCours ? XiTypologieCours->NumeroTypologieParDefaut : 0;
  article.Protection = AccesLibre;
  // A course asks the site table for no site: the user or the service sets it.
  article.NumeroSite = XiSite ? XiSite->NumeroParDefaut(true) : 0;
  article.Persistance = epBase;
  article.NumeroCoursCopie = 0;
}

namespace {
bool EtatPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose || AEtat == Pose; }
}  // namespace

bool TXiCours::EstPlace(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  return c && EtatPlace(c->Etat);
}

bool TXiCours::EstFixe(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  return c && (c->Etat == Impose || c->Etat == TjsPose);
}

bool TXiCours::EstCoursPere(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  return c && c->ParenteCours == CoursPere;
}

bool TXiCours::EstCoursFils(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  return c && c->ParenteCours == CoursFils;
}

bool TXiCours::EstCoursSimple(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  return c && c->ParenteCours == CoursSimple;
}

bool TXiCours::EstSuperposable(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  return c && c->Fractionnement == Superposable;
}

std::vector<uint32_t> TXiCours::ListeCoursPeres() {
  TypeCours cle;
  cle.ParenteCours = CoursPere;
  return Chercher(IndexParenteCours, cle, 1);
}

int32_t TXiCours::NombreCoursDeParente(TypeParenteCours AParente) {
  TypeCours cle;
  cle.ParenteCours = AParente;
  return IndexParenteCours->Nombre(cle, 1);
}

TypeDomaine TXiCours::GetDomaine(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  if (!c) return DomaineVide;
  return EtatPlace(c->Etat) ? c->DomaineCours : c->DomainePotentiel;
}

std::string TXiCours::GetMemo(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  if (!c || !XiMemoCours) return {};
  const TypeMemoCours* m = XiMemoCours->Contenu(c->NumeroMemo);
  return m ? m->Texte : std::string();
}

std::string TXiCours::GetTexteMemo(uint32_t ANumero, int32_t AMode, const std::string& ASeparateur,
                                   int32_t ALigne) const {
  const TypeCours* c = Contenu(ANumero);
  if (!c || !XiMemoCours) return {};
  bool coupe = false;
  return XiMemoCours->GetTexteFormate(c->NumeroMemo, AMode, coupe, ALigne, ASeparateur);
}

int32_t TXiCours::NombreLignesMemo(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  if (!c || !XiMemoCours) return 0;
  const TypeMemoCours* m = XiMemoCours->Contenu(c->NumeroMemo);
  if (!m) return 0;
  return NombreLignesTexte(m->Texte);
}

}  // namespace korvo
