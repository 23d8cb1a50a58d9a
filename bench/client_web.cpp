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
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "http/clientweb/CryptageXml.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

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

}  // namespace

BENCHMARK_MAIN();
