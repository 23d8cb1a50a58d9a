#include "planning/schema/TableZK_Ressource.h"

#include <algorithm>

#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_StatutProfesseur.h"

namespace korvo {

TXiRessource_Base::TXiRessource_Base(TParametresConfiguration* AParametresConfiguration,
                                     TParametresStatutProfesseur* AParametresStatutProfesseur,
                                     TXiCalendrier* AXiCalendrier, TXiCivilite* AXiCivilite,
                                     TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCoutHoraire* AXiCoutHoraire,
                                     TXiLieu* AXiLieu, TXiMaquetteBulletin* AXiMaquetteBulletin,
                                     TXiMaquetteReleve* AXiMaquetteReleve, TXiPays* AXiPays, TXiProvince* AXiProvince,
                                     TXiSite* AXiSite, TXiStatutProfesseur* AXiStatutProfesseur)
    : ParametresConfiguration(AParametresConfiguration),
      ParametresStatutProfesseur(AParametresStatutProfesseur),
      XiCalendrier(AXiCalendrier),
      XiCivilite(AXiCivilite),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiCoutHoraire(AXiCoutHoraire),
      XiLieu(AXiLieu),
      XiMaquetteBulletin(AXiMaquetteBulletin),
      XiMaquetteReleve(AXiMaquetteReleve),
      XiPays(AXiPays),
      XiProvince(AXiProvince),
      XiSite(AXiSite),
      XiStatutProfesseur(AXiStatutProfesseur) {}

TXiRessource::~TXiRessource() = default;

void TXiRessource_Base::ApresConstruction() {
  TXiClientServeur<TypeRessource>::ApresConstruction();
  IndexGenre = CreerIndex({"Genre"}, false);
  IndexGenreNomPrenomCode = CreerIndex({"Genre", "Nom", "Prenom", "Code"}, false);
  IndexGenreCodeNom = CreerIndex({"Genre", "Code", "Nom"}, false);
  IndexGenrePrenomNom = CreerIndex({"Genre", "Prenom", "Nom"}, false);
  IndexGenreEmail = CreerIndex({"Genre", "Email"}, false);
  IndexNom = CreerIndex({"Nom"}, false);
  IndexGenreNomCode = CreerIndex({"Genre", "Nom", "Code"}, false);
  IndexGenreIdent = CreerIndex({"Genre", "Ident"}, false);
  IndexGenreCode = CreerIndex({"Genre", "Code"}, false);
  IndexIdentifiant = CreerIndex({"Identifiant"}, false);
  IndexLibelleLong = CreerIndex({"LibelleLong"}, false);
  IndexGenreIdentifiant = CreerIndex({"Genre", "Identifiant"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
  IndexVille = CreerIndex({"Adresse.Ville"}, false);
  IndexNumeroPays = CreerIndex({"Adresse.NumeroPays"}, false);
  IndexGenreIndicatif = CreerIndex({"Genre", "Telephone.Portable.Indicatif"}, false);
  IndexEffectifNomCode = CreerIndex({"EffectifSaisi", "Nom", "Code"}, false);
  IndexNumeroCalendrier = CreerIndex({"NumeroCalendrier"}, false);
  IndexNumeroCivilite = CreerIndex({"NumeroCivilite"}, false);
  IndexCoutHoraireDefaut = CreerIndex({"CoutHoraireDefaut"}, false);
  IndexNumeroMaquetteBulletin = CreerIndex({"NumeroMaquetteBulletin"}, false);
  IndexNumeroMaquetteReleve = CreerIndex({"NumeroMaquetteReleve"}, false);
  IndexNumeroProvince = CreerIndex({"Adresse.NumeroProvince"}, false);
  IndexNumeroSite = CreerIndex({"NumeroSite"}, false);
  IndexNumeroStatut = CreerIndex({"NumeroStatut"}, false);
}

void TXiRessource_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRessource>::DeclarerReferencements();
  DeclarerReference("NumeroCalendrier", XiCalendrier, true);
  DeclarerReference("NumeroCivilite", XiCivilite, true);
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
  DeclarerReference("CoutHoraireDefaut", XiCoutHoraire, true);
  DeclarerReference("Adresse.Ville", XiLieu, true);
  DeclarerReference("NumeroMaquetteBulletin", XiMaquetteBulletin, true);
  DeclarerReference("NumeroMaquetteReleve", XiMaquetteReleve, true);
  DeclarerReference("Adresse.NumeroPays", XiPays, true);
  DeclarerReference("Adresse.NumeroProvince", XiProvince, true);
  DeclarerReference("NumeroSite", XiSite, true);
  DeclarerReference("NumeroStatut", XiStatutProfesseur, true);
}

void TXiRessource::InitialiserArticleDeGenre(TypeRessource& article, TypeGenreRessource AGenre) {
  article.Genre = AGenre;
  InitialiserArticle(article);
}

void TXiRessource::InitialiserArticle(TypeRessource& article) {
  const TypeGenreRessource genre = article.Genre;
  TXiRessource_Base::InitialiserArticle(article);
  article.Genre = genre;
  article.DomaineModifie = DomaineAnneeComplete;
  if (XiCopieUtilisateur) article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
  article.EstPublie = true;
  switch (genre) {
    case Professeur: {
      article.NumeroCivilite = 0;
      const uint32_t statut = XiStatutProfesseur ? XiStatutProfesseur->NumeroParDefaut() : 0;
      TypeStatutProfesseur s;
      if (XiStatutProfesseur) XiStatutProfesseur->LireArticle(statut, s);
      if (ParametresConfiguration && ParametresConfiguration->GetCFAActive()) article.QuotiteService = s.Quotite;
      article.NombreMoisDeTravail = ParametresStatutProfesseur ? ParametresStatutProfesseur->GetNbMoisParDefaut() : 0;
      article.NumeroStatut = statut;
      article.QuotiteT1 = s.T1;
      article.QuotiteT2 = XiStatutProfesseur ? XiStatutProfesseur->CalculerT2(statut, article.QuotiteT1) : 0;
      article.QuotiteT3 = article.QuotiteService - article.QuotiteT1 - article.QuotiteT2;
      article.QuotiteT1MaxHebdo = s.MaxT1ParSemaine;
      article.QuotiteT1MaxCycle = s.MaxT1ParCycle;
      // Kept without "+", as every mobile number's country code.
      if (ParametresConfiguration)
        article.Telephone.Portable.Indicatif =
            NormaliserIndicatifTelephone(ParametresConfiguration->GetIndicatifSMSDefaut());
      article.AvecReceptionSMS = false;
      article.AvecReceptionEMAIL = false;
      break;
    }
    case TypeGenreRessource::Classe:
      article.NumeroCalendrier = XiCalendrier ? XiCalendrier->NumeroParDefaut() : 0;
      article.LiensSelonEleves = true;
      article.NumeroMaquetteReleve = XiMaquetteReleve ? XiMaquetteReleve->NumeroParDefaut() : 0;
      article.NumeroMaquetteBulletin = XiMaquetteBulletin ? XiMaquetteBulletin->NumeroParDefaut() : 0;
      break;
    case Salle:
      article.NombreSalles = 1;
      article.Protection = AccesLibre;
      // A room stands on the default site: a room's site is never set to none, and it is stored as the default site.
      article.NumeroSite = XiSite ? XiSite->NumeroParDefaut(false) : 0;
      article.AccessibleALaReservation = true;
      break;
    default:
      break;
  }
  article.Couleur = static_cast<TColor>(8421504);
}

TypeGenreRessource TXiRessource::GetGenre(uint32_t ANumero) const {
  const TypeRessource* r = Contenu(ANumero);
  return r ? r->Genre : Salle;
}

TypeGenreRessourceEx TXiRessource::GenreVersGenreEx(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur:
      return ProfesseurEx;
    case Groupe:
      return GroupeEx;
    case TypeGenreRessource::Classe:
      return ClasseEx;
    case TD:
    case Option:
      return PartieEx;
    case Salle:
      return SalleEx;
  }
  return InvalideEx;
}

TypeGenresRessourcesEx TXiRessource::GenresVersGenresEx(TypeListeGenreRessource AGenres) {
  TypeGenresRessourcesEx r = 0;
  for (unsigned g = 0; g < 8; ++g)
    if ((AGenres >> g) & 1u) {
      const TypeGenreRessourceEx ex = GenreVersGenreEx(static_cast<TypeGenreRessource>(g));
      if (ex < 16) r = static_cast<TypeGenresRessourcesEx>(r | GenreEnEnsemble(ex));
    }
  return r;
}

TypeRessourceEx TXiRessource::GetRessourceEx(uint32_t ANumero) const {
  TypeRessourceEx r;
  const TypeRessource* c = Contenu(ANumero);
  if (c)
    r.Init(GenreVersGenreEx(c->Genre), ANumero);
  else
    r.InitInvalide();
  return r;
}

std::vector<uint32_t> TXiRessource::ChercherParGenre(TypeGenreRessource AGenre) {
  TypeRessource cle;
  cle.Genre = AGenre;
  return IndexGenre->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRessource::ListeParGenres(TypeListeGenreRessource AGenres) {
  std::vector<uint32_t> r;
  for (unsigned g = 0; g < 8; ++g)
    if ((AGenres >> g) & 1u)
      for (uint32_t n : ChercherParGenre(static_cast<TypeGenreRessource>(g)))
        if (std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
  return r;
}

int32_t TXiRessource::NombreParGenre(TypeGenreRessource AGenre) {
  TypeRessource cle;
  cle.Genre = AGenre;
  return IndexGenre->Nombre(cle, 1);
}

std::vector<uint32_t> TXiRessource::ListeRessourcesDeProprietaire(uint32_t ACopie) {
  TypeRessource cle;
  cle.Proprietaire = ACopie;
  return IndexProprietaire->ChercherNumeros(cle, 1).Items();
}

template <class F>
std::vector<uint32_t> TXiRessource::Filtrer(F&& AGarder) const {
  std::vector<uint32_t> r;
  for (uint32_t n : Numeros().Items())
    if (AGarder(*Contenu(n))) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiRessource::ListeClassesEtPartiesDeCalendrier(uint32_t ACalendrier) const {
  return Filtrer([&](const TypeRessource& r) {
    return r.NumeroCalendrier == ACalendrier &&
           (r.Genre == TypeGenreRessource::Classe || r.Genre == TD || r.Genre == Option);
  });
}

std::vector<uint32_t> TXiRessource::ListeProfesseursDeCivilite(uint32_t ACivilite) const {
  return Filtrer([&](const TypeRessource& r) { return r.NumeroCivilite == ACivilite && r.Genre == Professeur; });
}

std::vector<uint32_t> TXiRessource::ListeSallesDeSite(uint32_t ASite) const {
  return Filtrer([&](const TypeRessource& r) { return r.NumeroSite == ASite && r.Genre == Salle; });
}

std::vector<uint32_t> TXiRessource::ListeProfesseursDeStatut(uint32_t AStatut) const {
  return Filtrer([&](const TypeRessource& r) { return r.NumeroStatut == AStatut && r.Genre == Professeur; });
}

std::string TXiRessource::GetIdentifiant(uint32_t ANumero) const {
  const TypeRessource* r = Contenu(ANumero);
  if (!r) return {};
  return r->Identifiant.empty() ? std::string(" ") : r->Identifiant;
}

std::string TXiRessource::GetMemo(uint32_t ANumero, int32_t AMode, int32_t ALigne,
                                  const std::string& ASeparateur) const {
  bool coupe = false;
  return GetMemo(ANumero, AMode, ALigne, ASeparateur, coupe);
}

std::string TXiRessource::GetMemo(uint32_t ANumero, int32_t AMode, int32_t ALigne, const std::string& ASeparateur,
                                  bool& ACoupe) const {
  const TypeRessource* r = Contenu(ANumero);
  return FormaterMemo(r ? r->Memo : std::string(), AMode, ACoupe, ALigne, ASeparateur);
}

}  // namespace korvo
