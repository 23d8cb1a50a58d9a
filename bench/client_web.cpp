// Identifier ciphering of a web session. ChiffrementIdents: 100,000 identifiers over 20 tables in the per-table mode
// (the per-table keys derived once) through TCryptageXml (Sujet); against the same MD5 and RC4 calls written inline
// with EVP on the same identifiers (Reference): per identifier, the MD5 of the check text and the RC4 of its four
// bytes, each fetching its algorithm as the library's helpers do. Counter: identifiers per second.
// The timetable as the web client's JSON. EmploiDuTempsJSON: the first 500, 1,000 and 2,000 courses of the generated
// evaluation planning, each as {"Cours": its reference, "Matiere": the subject's labelled reference, "Ressources":
// the labelled references of its resources, "Place", "Duree", "Semaines": a typed value}, read from the base
// (relations, labels, identifiers) through TXmlDonnee and TJSONUtilitaire, then dumped (Sujet; .Chiffre: the same
// with the per-table ciphering on); against the same values gathered beforehand into plain structs, put into
// nlohmann::json and dumped (Reference). Counter: courses per second.
// The data entries on a generated planning of 500 courses (classes of 30 students) with its local services, each entry
// in a transaction rolled back afterwards. SaisieCours: a teacher's entry creating one course of the first subject on
// weeks 1-36 and placing it at a place where the teacher has nothing (Sujet, through TraiterSaisiesNet); against the
// same course service calls and diagnosis made directly (Reference). SaisieIndispos: a grid entry of 30 cells (places
// 0-5 of the five days) over weeks 1-36 (Sujet); against the five availability calls (Reference). SaisieAppel: a
// teacher's roll call of a course of 30 students (the first 30 of the course in week 5), 5 of them absent for one place
// (Sujet); against the roll-call creation and the five absence calls (Reference). SaisieNotes: a teacher's grades
// entry on a grading service of a class of 30 students, creating 5 assignments with every setting (date, coefficient,
// lock, bonus, comment, scale, out of 20, publication) and a grade for each of the 30 students in each (Sujet); against
// the 5 assignment creations and the 150 grade creations made directly (Reference). Each reference makes its calls in
// a transaction of its own, committed, as the entry does its work. Counter: entries per second.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "TransactionsEssai.h"
#include "http/clientweb/ClientWeb.h"
#include "http/clientweb/CryptageXml.h"
#include "http/clientweb/ImplServiceZK_ZadadAva.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServicesVoisinsCours.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/XmlUtilitaire.h"

namespace {

using namespace korvo;

constexpr int kIdents = 100000;
constexpr int kTables = 20;

std::vector<std::string> Tables() {
  std::vector<std::string> t;
  for (int i = 0; i < kTables; ++i) t.push_back("TTableEssai" + std::to_string(i));
  return t;
}

void Sujet_ChiffrementIdents(benchmark::State& etat) {
  const std::vector<std::string> tables = Tables();
  TCryptageXml session(1, true, true);
  size_t longueur = 0;
  for (auto _ : etat) {
    for (int i = 0; i < kIdents; ++i)
      longueur +=
          session.ChiffrementIdent(static_cast<uint32_t>(i + 1), tables[static_cast<size_t>(i % kTables)]).size();
  }
  benchmark::DoNotOptimize(longueur);
  etat.counters["idents/s"] =
      benchmark::Counter(static_cast<double>(etat.iterations()) * kIdents, benchmark::Counter::kIsRate);
}
BENCHMARK(Sujet_ChiffrementIdents)->Name("Sujet/ChiffrementIdents")->Unit(benchmark::kMillisecond);

void Reference_ChiffrementIdents(benchmark::State& etat) {
  const std::vector<std::string> tables = Tables();
  TSingletonCryptographieMS::ChargerFournisseurHistorique();
  OSSL_LIB_CTX* ctx = TSingletonCryptographieMS::GetContexte();
  const std::string alea = "Zq8PmW2xLk4Rt7Yb";
  const std::string cleSession = "00112233445566778899AABBCCDDEEFF";
  // The per-table keys, derived once: MD5(table + session key digits).
  std::vector<std::array<uint8_t, 16>> cles(kTables);
  for (int t = 0; t < kTables; ++t) {
    const std::string materiau = tables[static_cast<size_t>(t)] + cleSession;
    unsigned int n = 0;
    EVP_MD* md = EVP_MD_fetch(ctx, "MD5", nullptr);
    EVP_Digest(materiau.data(), materiau.size(), cles[static_cast<size_t>(t)].data(), &n, md, nullptr);
    EVP_MD_free(md);
  }
  static const char* const kHexa = "0123456789ABCDEF";
  size_t longueur = 0;
  for (auto _ : etat) {
    for (int i = 0; i < kIdents; ++i) {
      const uint32_t ident = static_cast<uint32_t>(i + 1);
      const std::string& table = tables[static_cast<size_t>(i % kTables)];
      const std::string controle = alea + std::to_string(ident) + table;
      uint8_t empreinte[16];
      unsigned int n = 0;
      EVP_MD* md = EVP_MD_fetch(ctx, "MD5", nullptr);
      EVP_MD_CTX* mdctx = EVP_MD_CTX_new();
      EVP_DigestInit_ex(mdctx, md, nullptr);
      EVP_DigestUpdate(mdctx, controle.data(), controle.size());
      EVP_DigestFinal_ex(mdctx, empreinte, &n);
      EVP_MD_CTX_free(mdctx);
      EVP_MD_free(md);
      const uint8_t clair[4] = {static_cast<uint8_t>(ident), static_cast<uint8_t>(ident >> 8),
                                static_cast<uint8_t>(ident >> 16), static_cast<uint8_t>(ident >> 24)};
      uint8_t chiffre[4 + 16];
      int n1 = 0, n2 = 0;
      EVP_CIPHER* rc4 = EVP_CIPHER_fetch(ctx, "RC4", nullptr);
      EVP_CIPHER_CTX* cctx = EVP_CIPHER_CTX_new();
      EVP_CipherInit_ex2(cctx, rc4, cles[static_cast<size_t>(i % kTables)].data(), nullptr, 1, nullptr);
      EVP_CipherUpdate(cctx, chiffre, &n1, clair, 4);
      EVP_CipherFinal_ex(cctx, chiffre + n1, &n2);
      EVP_CIPHER_CTX_free(cctx);
      EVP_CIPHER_free(rc4);
      std::string texte;
      texte.reserve(12);
      for (int k = 0; k < 2; ++k) {
        texte += kHexa[empreinte[k] >> 4];
        texte += kHexa[empreinte[k] & 15];
      }
      for (int k = 0; k < 4; ++k) {
        texte += kHexa[chiffre[k] >> 4];
        texte += kHexa[chiffre[k] & 15];
      }
      longueur += texte.size();
    }
  }
  benchmark::DoNotOptimize(longueur);
  etat.counters["idents/s"] =
      benchmark::Counter(static_cast<double>(etat.iterations()) * kIdents, benchmark::Counter::kIsRate);
}
BENCHMARK(Reference_ChiffrementIdents)->Name("Reference/ChiffrementIdents")->Unit(benchmark::kMillisecond);

// ---- The timetable as JSON.

struct TPlanningWeb {
  TPlanningWeb() {
    InitialiserRequetesPlanning();
    InitialiserCryptageXml();
    Base = TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>());
    GenererPlanning(*Base, TProfilPlanning::Evaluation());
    for (uint32_t n : *Base->XiCours) Cours.push_back(n);
    Donnee = std::make_unique<TXmlDonnee>(Base.get());
    for (TypeHttpRessourceInternet g :
         {RessourceInternetEnseignants, RessourceInternetDiplomes, RessourceInternetSalles, RessourceInternetTD,
          RessourceInternetOption, RessourceInternetGroupe})
      GenreWeb[THttpRessourceInternet::GenreRessourceInternetToGenreRessource(g)] = g;
  }
  std::unique_ptr<TBaseXiZK> Base;
  std::vector<uint32_t> Cours;
  std::unique_ptr<TXmlDonnee> Donnee;
  std::array<TypeHttpRessourceInternet, 6> GenreWeb{};
};

TPlanningWeb& PlanningWeb() {
  static TPlanningWeb p;
  return p;
}

// The courses of the timetable through the converter set.
std::string EmploiDuTemps(TPlanningWeb& P, size_t ANombre) {
  TBaseXiZK& b = *P.Base;
  TXmlDonnee& d = *P.Donnee;
  TXmlUtilitaireXi* cours = d.ConvertisseurDeTable(b.XiCours);
  TJSON racine = TJSON::object();
  TJSON* liste = TJSONUtilitaire::CreerTableau(&racine, "Cours");
  for (size_t i = 0; i < ANombre; ++i) {
    const uint32_t n = P.Cours[i];
    const TypeCours* c = b.XiCours->Contenu(n);
    TJSON* objet = TJSONUtilitaire::AddElement(liste, std::make_unique<TJSON>(TJSON::object()));
    TJSONUtilitaire::AjouterObjet(objet, "Cours", cours->ArticleToJSON(n));
    d.AjouterArticleJSON(objet, "Matiere", c->NumeroMatiere, RessourceInternetMatiere, true);
    TJSON* ressources = TJSONUtilitaire::CreerTableau(objet, "Ressources");
    for (uint32_t r : b.XiRelationCours->ChercherParNumeroCours(n)) {
      const TypeRelationCours* rel = b.XiRelationCours->Contenu(r);
      TJSONUtilitaire::AddElement(ressources, d.ArticleToJSON(rel->NumeroRessource, P.GenreWeb[rel->Genre], true));
    }
    TJSONUtilitaire::SetInteger(objet, "Place", c->Place);
    TJSONUtilitaire::SetInteger(objet, "Duree", c->Duree);
    TJSONUtilitaire::SetDomaine(objet, "Semaines", c->DomaineCours);
  }
  return racine.dump();
}

void SujetEmploiDuTemps(benchmark::State& etat, bool AChiffre) {
  TPlanningWeb& P = PlanningWeb();
  const size_t nombre = std::min(static_cast<size_t>(etat.range(0)), P.Cours.size());
  TCryptageXml cryptage(1, true, true);
  P.Donnee->SetCryptage(AChiffre ? &cryptage : nullptr);
  size_t longueur = 0;
  for (auto _ : etat) longueur += EmploiDuTemps(P, nombre).size();
  P.Donnee->SetCryptage(nullptr);
  benchmark::DoNotOptimize(longueur);
  etat.counters["cours/s"] =
      benchmark::Counter(static_cast<double>(etat.iterations() * nombre), benchmark::Counter::kIsRate);
}

void Sujet_EmploiDuTempsJSON(benchmark::State& etat) { SujetEmploiDuTemps(etat, false); }
void Sujet_EmploiDuTempsJSON_Chiffre(benchmark::State& etat) { SujetEmploiDuTemps(etat, true); }

// The same values, gathered beforehand.
struct TReferenceSimple {
  std::string L, N;
  int32_t G = 0;
};
struct TCoursSimple {
  std::string N;
  TReferenceSimple Matiere;
  std::vector<TReferenceSimple> Ressources;
  int32_t Place = 0, Duree = 0;
  std::string Semaines;
};

void Reference_EmploiDuTempsJSON(benchmark::State& etat) {
  TPlanningWeb& P = PlanningWeb();
  TBaseXiZK& b = *P.Base;
  const size_t nombre = std::min(static_cast<size_t>(etat.range(0)), P.Cours.size());
  std::vector<TCoursSimple> cours;
  for (size_t i = 0; i < nombre; ++i) {
    const uint32_t n = P.Cours[i];
    const TypeCours* c = b.XiCours->Contenu(n);
    TCoursSimple s;
    s.N = std::to_string(b.XiCours->IdentDeNumero(n));
    if (const TypeMatiere* m = b.XiMatiere->Contenu(c->NumeroMatiere))
      s.Matiere = {m->Libelle, std::to_string(b.XiMatiere->IdentDeNumero(c->NumeroMatiere)), RessourceInternetMatiere};
    else
      s.Matiere = {{}, "0", RessourceInternetMatiere};
    for (uint32_t r : b.XiRelationCours->ChercherParNumeroCours(n)) {
      const TypeRelationCours* rel = b.XiRelationCours->Contenu(r);
      s.Ressources.push_back({b.XiRessource->Contenu(rel->NumeroRessource)->Nom,
                              std::to_string(b.XiRessource->IdentDeNumero(rel->NumeroRessource)),
                              P.GenreWeb[rel->Genre]});
    }
    s.Place = c->Place;
    s.Duree = c->Duree;
    s.Semaines = THttpChaine::TypeDomaineToStringCourte(c->DomaineCours);
    cours.push_back(std::move(s));
  }
  const auto reference = [](const TReferenceSimple& r) {
    nlohmann::json j = nlohmann::json::object();
    if (!r.L.empty()) j["L"] = r.L;
    j["N"] = r.N;
    j["G"] = r.G;
    return j;
  };
  size_t longueur = 0;
  for (auto _ : etat) {
    nlohmann::json racine = nlohmann::json::object();
    nlohmann::json& liste = racine["Cours"] = nlohmann::json::array();
    for (const TCoursSimple& s : cours) {
      nlohmann::json o = nlohmann::json::object();
      o["Cours"] = {{"N", s.N}};
      o["Matiere"] = reference(s.Matiere);
      nlohmann::json& ressources = o["Ressources"] = nlohmann::json::array();
      for (const TReferenceSimple& r : s.Ressources) ressources.push_back(reference(r));
      o["Place"] = s.Place;
      o["Duree"] = s.Duree;
      o["Semaines"] = {{"_T", static_cast<int32_t>(TypeHttpDomaine)}, {"V", s.Semaines}};
      liste.push_back(std::move(o));
    }
    longueur += racine.dump().size();
  }
  benchmark::DoNotOptimize(longueur);
  etat.counters["cours/s"] =
      benchmark::Counter(static_cast<double>(etat.iterations() * nombre), benchmark::Counter::kIsRate);
}

BENCHMARK(Sujet_EmploiDuTempsJSON)
    ->Name("Sujet/EmploiDuTempsJSON")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_EmploiDuTempsJSON_Chiffre)
    ->Name("Sujet/EmploiDuTempsJSON.Chiffre")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_EmploiDuTempsJSON)
    ->Name("Reference/EmploiDuTempsJSON")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

// ---- Data entries.

struct TBancSaisies {
  TBancSaisies() {
    InscrireDroitsUtilisateur();
    InitialiserResultatBase();
    InitialiserClientWeb();
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      // Classes of 30 students, for the roll call.
      TProfilPlanning profil = TProfilPlanning::Echelle(500);
      profil.Eleves = 30 * profil.Classes;
      GenererPlanning(*Xi, profil);
      Publication();
      TypeMotifAbsence m;
      m.Libelle = "Maladie";
      Motif = Xi->XiMotifAbsence->CreerArticle(m);
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    Service = TServiceInvocable::CreerService<TServiceZadadAva>(Services.get(), nullptr, Xi.get());
    TBaseXiZK& b = *Xi;
    Prof = b.XiRessource->ChercherParGenre(Professeur).front();
    for (uint32_t n : *b.XiMatiere) {
      Matiere = n;
      break;
    }
    // A place of the week where the teacher has no course in weeks 1-36.
    std::vector<bool> occupees(static_cast<size_t>(b.ParametresTemps->GetPlacesParSemaine()), false);
    for (uint32_t rel : b.XiRelationCours->ChercherParNumeroRessource(Prof)) {
      const TypeCours* c = b.XiCours->Contenu(b.XiRelationCours->Contenu(rel)->NumeroCours);
      if (!c || c->Place >= static_cast<int32_t>(occupees.size()) || (c->DomaineCours * Semaines).EstVide()) continue;
      for (int32_t p = std::max(c->Place - 1, 0); p < std::min<int32_t>(c->Place + c->Duree, occupees.size()); ++p)
        occupees[static_cast<size_t>(p)] = true;
    }
    for (size_t p = 0; p < occupees.size(); ++p)
      if (!occupees[p]) {
        Place = static_cast<int32_t>(p);
        break;
      }
    // The course of week 5 with the most students, one of its teachers, and its first 30 students.
    InitialiserRequetesPlanning();
    for (uint32_t cours : *b.XiCours) {
      uint32_t prof = 0;
      for (uint32_t rel : b.XiRelationCours->ChercherParNumeroCours(cours)) {
        const TypeRelationCours* r = b.XiRelationCours->Contenu(rel);
        if (r->Genre == Professeur && r->DomaineRelation.Contient(kSemaineAppel)) prof = r->NumeroRessource;
      }
      if (prof == 0) continue;
      std::vector<uint32_t> eleves =
          RequetesZK(b)->ElevesCours->ElevesDeCours(cours, TypeDomaine::Semaine(kSemaineAppel));
      if (eleves.size() > ElevesAppel.size()) {
        CoursAppel = cours;
        ProfAppel = prof;
        ElevesAppel = std::move(eleves);
      }
    }
    if (ElevesAppel.size() > 30) ElevesAppel.resize(30);
  }
  ~TBancSaisies() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The teachers' space may create courses and place them over warnings; its consultation period is the year.
  void Publication() {
    TXiPublicationSurInternet& pub = *Xi->XiPublicationSurInternet;
    auto ecrire = [&](uint32_t parent, const std::string& nom, const std::string& valeur, uint8_t type,
                      uint32_t indice = 0) {
      TypePublicationSurInternet v;
      v.IdentPere = parent;
      v.Nom = nom;
      v.TypeVariable = type;
      v.Valeur = valeur;
      v.Indice = indice;
      v.Modifie = true;
      if (const uint32_t n = pub.Chercher(parent, nom, indice)) {
        v.Ident = pub.Contenu(n)->Ident;
        pub.ModifierArticle(n, v);
        return n;
      }
      return pub.CreerArticle(v);
    };
    uint32_t espace = pub.GetIdentEspace(HttpEspace_Enseignants);
    if (espace == 0) espace = pub.Contenu(ecrire(0, "Espace", "", TypeHttpCategorie, HttpEspace_Enseignants))->Ident;
    ecrire(espace, "AutoriserCreationCours", "true", TypeHttpBoolean);
    ecrire(espace, "PeriodeConsultationIndispos", THttpChaine::TypeDomaineToString(Semaines), TypeHttpDomaine);
    const uint32_t reservation = pub.Contenu(ecrire(espace, "ReservationDeSalle", "", TypeHttpCategorie))->Ident;
    ecrire(reservation, "AutoriserSaisieInvalide", "true", TypeHttpBoolean);
  }

  // The entry by the teacher from the teachers' space; ADonnees, when given, is the header's "donnees".
  std::string Requete(int32_t ASaisie, const std::string& ACorps, uint32_t AProf = 0,
                      const std::string& ADonnees = {}) const {
    const std::string entete = R"({"_Signature_":{},"InfosSaisie":{"Saisie":)" + std::to_string(ASaisie) +
                               R"(,"Espace":0,"Utilisateur":{"G":0,"N":")" +
                               std::to_string(Xi->XiRessource->IdentDeNumero(AProf ? AProf : Prof)) + R"("}})" +
                               (ADonnees.empty() ? std::string() : R"(,"donnees":)" + ADonnees) + "}";
    TXmlUtilitaireDonnee doc;
    TNoeudXml racine = doc.CreerRacine("Saisies");
    TXmlUtilitaire::CreerNoeudTexte(racine, "D", entete).SetAttribut("T", "22");
    std::string texte = doc.Str();
    texte.insert(texte.rfind("</Saisies>"), ACorps);
    return texte;
  }
  std::string RequeteCours() const {
    return Requete(HttpSaisieClientLeger_Cours,
                   "<Cours E=\"1\"><DomainePlacement T=\"" + std::to_string(TypeHttpDomaine) + "\">" +
                       THttpChaine::TypeDomaineToString(Semaines) + "</DomainePlacement><Place T=\"" +
                       std::to_string(TypeHttpInteger) + "\">" + std::to_string(Place) + "</Place><Duree T=\"" +
                       std::to_string(TypeHttpInteger) + "\">1</Duree><Matiere N=\"" +
                       std::to_string(Xi->XiMatiere->IdentDeNumero(Matiere)) + "\"/></Cours>");
  }
  std::string RequeteIndispos() const {
    TypeEnsembleCardinal cellules;
    const int32_t p = Xi->ParametresTemps->GetPlacesParJour();
    for (int32_t colonne = 1; colonne <= 5; ++colonne)
      for (int32_t place = 0; place < 6; ++place) cellules.Add(static_cast<uint32_t>((colonne - 1) * p + place + 1));
    const std::string t = std::to_string(TypeHttpEnsembleCardinal);
    auto ensemble = [&](const char* nom, const std::string& valeur) {
      return std::string("<") + nom + " T=\"" + t + "\">" + valeur + "</" + nom + ">";
    };
    return Requete(HttpSaisieClientLeger_IndisponibiliteEnGrille,
                   "<domaine T=\"" + std::to_string(TypeHttpDomaine) + "\">" +
                       THttpChaine::TypeDomaineToString(Semaines) + "</domaine>" +
                       ensemble("DispoAjout", THttpChaine::EnsembleCardinalToString(cellules)) +
                       ensemble("VoeuAjout", "[]") + ensemble("DispoSupp", "[]") + ensemble("VoeuSupp", "[]"));
  }
  std::string RequeteAppel() const {
    TXmlUtilitaireDonnee doc;
    TNoeudXml r = doc.CreerRacine("R");
    TXmlUtilitaireProduit::CreerCardinal(r, "Semaine", kSemaineAppel);
    TNoeudXml c = TXmlUtilitaire::AjouterNoeud(r, "Cours");
    c.SetAttribut("N", std::to_string(Xi->XiCours->IdentDeNumero(CoursAppel)));
    c.SetAttribut("L", "True");
    for (size_t i = 0; i < ElevesAppel.size(); ++i) {
      TNoeudXml e = TXmlUtilitaire::AjouterNoeud(r, "Eleve");
      e.SetAttribut("N", std::to_string(Xi->XiEleve->IdentDeNumero(ElevesAppel[i])));
      if (i % 6 != 0) continue;
      TNoeudXml a = TXmlUtilitaire::AjouterNoeud(e, "Absence");
      a.SetAttribut("E", "1");
      TXmlUtilitaireProduit::CreerCardinal(a, "PlaceDebut", static_cast<uint32_t>(i / 6));
      TXmlUtilitaireProduit::CreerCardinal(a, "PlaceFin", static_cast<uint32_t>(i / 6));
      TXmlUtilitaireProduit::CreerBoolean(a, "Reglee", false);
      TXmlUtilitaire::AjouterNoeud(a, "Motif")
          .SetAttribut("N", std::to_string(Xi->XiMotifAbsence->IdentDeNumero(Motif)));
    }
    // The children of R, as the entry's body.
    std::string texte = doc.Str();
    const size_t debut = texte.find("<R>") + 3;
    return Requete(HttpSaisieClientLeger_Absence, texte.substr(debut, texte.rfind("</R>") - debut), ProfAppel);
  }
  // Whether the entry passes (tried once, rolled back).
  bool Accepte(const std::string& ARequete) {
    std::string rapport;
    EnTransactionAnnulee([&] { rapport = Service->TraiterSaisiesNet(ARequete, nullptr)->GetTexte(); });
    return rapport.find("Erreur_Saisie") == std::string::npos && rapport.find("Messages_Erreur") == std::string::npos;
  }
  // The work in a transaction of the base, rolled back.
  template <class F>
  void EnTransactionAnnulee(F&& AWork) {
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    AWork();
    t->Rollback();
  }
  // The direct calls as the entry makes them: in a transaction of their own, committed, within the rolled-back one.
  template <class F>
  void EnTransactionValideeAnnulee(F&& AWork) {
    EnTransactionAnnulee([&] {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      AWork();
      t->Commit();
    });
  }

  const TypeDomaine Semaines = TypeDomaine::Intervalle(1, 36);
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  TRef<TServiceZadadAva> Service;
  static constexpr int32_t kSemaineAppel = 5;
  uint32_t Prof = 0, Matiere = 0, Motif = 0, CoursAppel = 0, ProfAppel = 0;
  std::vector<uint32_t> ElevesAppel;
  int32_t Place = 0;
};

// The base is built on the main thread, once its queries are declared.
TBancSaisies& BancSaisies() {
  static TBancSaisies* banc = [] {
    plateforme::EnregistrerThreadPrincipal();
    InitialiserRequetesPlanning();
    return new TBancSaisies();
  }();
  return *banc;
}

void Compter(benchmark::State& etat) {
  etat.counters["saisies/s"] = benchmark::Counter(static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
}

// The entry through the data-entry service, each run rolled back.
void MesurerSaisie(benchmark::State& etat, TBancSaisies& banc, const std::string& requete) {
  if (!banc.Accepte(requete)) return etat.SkipWithError("saisie refusée");
  size_t longueur = 0;
  for (auto _ : etat)
    banc.EnTransactionAnnulee(
        [&] { longueur += banc.Service->TraiterSaisiesNet(requete, nullptr)->GetTexte().size(); });
  benchmark::DoNotOptimize(longueur);
  Compter(etat);
}

void Sujet_SaisieCours(benchmark::State& etat) {
  TBancSaisies& banc = BancSaisies();
  const std::string requete = banc.RequeteCours();
  MesurerSaisie(etat, banc, requete);
}

void Reference_SaisieCours(benchmark::State& etat) {
  TBancSaisies& banc = BancSaisies();
  TBaseXiZK& b = *banc.Xi;
  TRef<IServiceCours> service = ServiceCours(b);
  const TypeDomaine& semaines = banc.Semaines;
  for (auto _ : etat)
    banc.EnTransactionValideeAnnulee([&] {
      TRef<INotifieurDebutFinOperationCours> operation =
          TOperationUtilisateur::SetOperation(TO_CoursCreation, b, dmRessource, banc.Prof);
      uint32_t cours = 0;
      service->Creer(banc.Matiere, 1, {banc.Prof}, {semaines}, false, semaines, semaines, semaines.NombreSemaines(),
                     false, false, 0, cours);
      TDiagnostics diagnostics(b, static_cast<uint32_t>(b.ParametresTemps->GetPlacesParSemaine()));
      TypeResultatEvaluationCours evaluation;
      EvaluerCours(b, cours, semaines, nullptr, &diagnostics, false, true, false, true, TypeDomaine(),
                   PonderationsCalculateurParDefaut, evaluation);
      benchmark::DoNotOptimize((diagnostics.DiagnosticsCoursParDomaine(banc.Place, semaines) +
                                diagnostics.DiagnosticsCumulRessourcesParDomaine(banc.Place, semaines))
                                   .Bits);
      uint32_t dest = 0, hors = 0;
      service->ModifierPlace(cours, dest, hors, banc.Place, Pose, semaines, true, true, false, true, semaines,
                             TypeDomaine(), false);
      service->ModifierProtection(dest, AccesProtege, b.XiRessource->Contenu(banc.Prof)->Proprietaire);
    });
  Compter(etat);
}

void Sujet_SaisieIndispos(benchmark::State& etat) {
  TBancSaisies& banc = BancSaisies();
  const std::string requete = banc.RequeteIndispos();
  MesurerSaisie(etat, banc, requete);
}

void Reference_SaisieIndispos(benchmark::State& etat) {
  TBancSaisies& banc = BancSaisies();
  TRef<IServiceRessource> service = ServiceRessource(*banc.Xi);
  for (auto _ : etat)
    banc.EnTransactionValideeAnnulee([&] {
      for (int32_t jour = 0; jour < 5; ++jour) {
        TypeResultatModificationDisponibilite resultat = RMI_OK;
        std::ignore =
            service->AjouterUneDisponibilite(banc.Prof, GRDisponibilite, banc.Semaines, jour, jour, 0, 5, resultat);
      }
    });
  Compter(etat);
}

void Sujet_SaisieAppel(benchmark::State& etat) {
  TBancSaisies& banc = BancSaisies();
  if (banc.ElevesAppel.size() < 30) return etat.SkipWithError("pas de cours de 30 élèves");
  const std::string requete = banc.RequeteAppel();
  MesurerSaisie(etat, banc, requete);
}

void Reference_SaisieAppel(benchmark::State& etat) {
  TBancSaisies& banc = BancSaisies();
  if (banc.ElevesAppel.size() < 30) return etat.SkipWithError("pas de cours de 30 élèves");
  TBaseXiZK& b = *banc.Xi;
  TRef<IServiceAppel> appels = ServiceAppel(b);
  TRef<IServiceAbsenceEleve> absences = ServiceAbsenceEleve(b);
  const uint32_t semaine = TBancSaisies::kSemaineAppel;
  for (auto _ : etat)
    banc.EnTransactionValideeAnnulee([&] {
      uint32_t appel = 0;
      appels->Creer(banc.CoursAppel, semaine, appel);
      for (size_t i = 0; i < banc.ElevesAppel.size(); i += 6) {
        const int32_t place = static_cast<int32_t>(i / 6);
        absences->AjouterPeriode(banc.ElevesAppel[i], semaine, place, semaine, place, false, banc.Motif);
      }
    });
  Compter(etat);
}

// A grading service of a class of 30 students, taught by the bench's teacher, with a grading period of the class.
struct TBancNotes {
  static constexpr int kDevoirs = 5;
  static constexpr size_t kEleves = 30;

  explicit TBancNotes(TBancSaisies& ABanc) : Banc(ABanc) {
    TBaseXiZK& b = *Banc.Xi;
    Jour = b.ParametresTemps->GetPremiereDate() + 10;
    for (uint32_t classe : b.XiRessource->ChercherParGenre(Classe)) {
      std::vector<uint32_t> eleves = RequetesZK(b)->Eleves->ElevesDeRessourceALaDate(classe, Jour);
      if (eleves.size() < kEleves) continue;
      eleves.resize(kEleves);
      ClasseNotes = classe;
      Eleves = std::move(eleves);
      break;
    }
    if (ClasseNotes == 0) return;
    TRef<ITransactionBase> t = b.CreerTransaction(false);
    uint32_t relation = 0;
    ServicePeriodeNotation(b)->Creer("Trimestre", 0, {}, {}, Periode);
    ServicePeriodeNotation(b)->AjouterRessource(Periode, ClasseNotes, {}, {}, relation);
    ServiceServiceNotation(b)->Creer(Banc.Matiere, 0, {ClasseNotes}, {Banc.Prof}, Service);
    ServiceServiceNotation(b)->AjouterPeriodeNotation(Service, Periode, relation);
    t->Commit();
    TJSONUtilitaire& json = Banc.Service->XmlDonnee()->UtilitaireJSON();
    // The grades as the entry reads them: 8 to 19.5 by half points.
    for (size_t i = 0; i < Eleves.size(); ++i) {
      TJSON v = TJSON::object();
      json.SetNote(&v, "v", static_cast<TypeNote>(800 + 50 * i));
      TypeNote lue = 0;
      json.GetNote(&v, "v", lue);
      Notes.push_back(lue);
    }
    TJSON v = TJSON::object();
    json.SetNote(&v, "v", 100);
    json.GetNote(&v, "v", Coefficient);
    json.SetNote(&v, "v", 2000);
    json.GetNote(&v, "v", Bareme);
  }

  static TJSON Reference(TypeHttpRessourceInternet AGenre, TXiClientServeur_* ATable, uint32_t ANumero) {
    return {{"G", AGenre}, {"N", std::to_string(ATable->IdentDeNumero(ANumero))}};
  }
  // Five assignments created with every setting, each with a grade for each student.
  std::string RequeteNotes() const {
    TBaseXiZK& b = *Banc.Xi;
    TJSONUtilitaire& json = Banc.Service->XmlDonnee()->UtilitaireJSON();
    TJSON d = {{"periode", Reference(RessourceInternetPeriodeNotation, b.XiPeriodeNotation, Periode)},
               {"service", Reference(RessourceInternetServiceNotation, b.XiServiceNotation, Service)}};
    TJSON devoirs = TJSON::array();
    for (int n = 0; n < kDevoirs; ++n) {
      TJSON devoir = {{"E", 1}};
      TJSONUtilitaire::SetDateTime(&devoir, "date", true, Jour + n);
      json.SetNote(&devoir, "coefficient", 100);
      TJSONUtilitaire::SetBoolean(&devoir, "verrouille", false);
      TJSONUtilitaire::SetBoolean(&devoir, "commeUnBonus", false);
      TJSONUtilitaire::SetBoolean(&devoir, "commeUneNote", false);
      TJSONUtilitaire::SetString(&devoir, "commentaire", "DS" + std::to_string(n + 1));
      json.SetNote(&devoir, "bareme", 2000);
      TJSONUtilitaire::SetBoolean(&devoir, "ramenerSur20", true);
      TJSONUtilitaire::SetDateTime(&devoir, "datePublication", true, Jour + n + 2);
      TJSON eleves = TJSON::array();
      for (size_t i = 0; i < Eleves.size(); ++i) {
        TJSON e = Reference(RessourceInternetEtudiants, b.XiEleve, Eleves[i]);
        json.SetNote(&e, "note", static_cast<TypeNote>(800 + 50 * i));
        eleves.push_back(std::move(e));
      }
      devoir["listeEleves"] = std::move(eleves);
      devoirs.push_back(std::move(devoir));
    }
    d["listeDevoirs"] = std::move(devoirs);
    return Banc.Requete(HttpSaisieClientLeger_Notes, "", Banc.Prof, d.dump());
  }
  // The assignments and grades the entry made (tried once, rolled back): 5 and 150 when it did its work.
  bool Complete(const std::string& ARequete) {
    TBaseXiZK& b = *Banc.Xi;
    size_t devoirs = 0, notes = 0;
    Banc.EnTransactionAnnulee([&] {
      std::ignore = Banc.Service->TraiterSaisiesNet(ARequete, nullptr);
      for (uint32_t devoir : b.XiDevoir->ChercherNumeros(Service)) {
        ++devoirs;
        for (uint32_t eleve : Eleves) notes += b.XiNoteDEleve->TrouverNote(devoir, eleve) != 0 ? 1 : 0;
      }
    });
    return devoirs == kDevoirs && notes == kDevoirs * Eleves.size();
  }

  TBancSaisies& Banc;
  TDateTime Jour{};
  uint32_t ClasseNotes = 0, Periode = 0, Service = 0;
  TypeNote Coefficient = 0, Bareme = 0;
  std::vector<uint32_t> Eleves;
  std::vector<TypeNote> Notes;
};

TBancNotes& BancNotes() {
  static TBancNotes* banc = new TBancNotes(BancSaisies());
  return *banc;
}

void Sujet_SaisieNotes(benchmark::State& etat) {
  TBancNotes& notes = BancNotes();
  if (notes.ClasseNotes == 0) return etat.SkipWithError("pas de classe de 30 élèves");
  const std::string requete = notes.RequeteNotes();
  if (!notes.Complete(requete)) return etat.SkipWithError("saisie incomplète");
  MesurerSaisie(etat, notes.Banc, requete);
}

void Reference_SaisieNotes(benchmark::State& etat) {
  TBancNotes& notes = BancNotes();
  if (notes.ClasseNotes == 0) return etat.SkipWithError("pas de classe de 30 élèves");
  TBaseXiZK& b = *notes.Banc.Xi;
  TRef<IServiceDevoir> devoirs = ServiceDevoir(b);
  TRef<IServiceNoteDEleve> service = ServiceNoteDEleve(b);
  for (auto _ : etat)
    notes.Banc.EnTransactionValideeAnnulee([&] {
      for (int n = 0; n < TBancNotes::kDevoirs; ++n) {
        uint32_t devoir = 0;
        devoirs->CreerSimple(notes.Service, notes.Jour + n, notes.Coefficient, false, false, false,
                             "DS" + std::to_string(n + 1), notes.Bareme, true, notes.Jour + n + 2, devoir);
        for (size_t i = 0; i < notes.Eleves.size(); ++i) {
          uint32_t cree = 0;
          service->Creer(notes.Notes[i], notes.Eleves[i], devoir, true, cree);
        }
      }
    });
  Compter(etat);
}

BENCHMARK(Sujet_SaisieCours)->Name("Sujet/SaisieCours")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_SaisieCours)->Name("Reference/SaisieCours")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_SaisieIndispos)->Name("Sujet/SaisieIndispos")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_SaisieIndispos)->Name("Reference/SaisieIndispos")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_SaisieAppel)->Name("Sujet/SaisieAppel")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_SaisieAppel)->Name("Reference/SaisieAppel")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_SaisieNotes)->Name("Sujet/SaisieNotes")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_SaisieNotes)->Name("Reference/SaisieNotes")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
