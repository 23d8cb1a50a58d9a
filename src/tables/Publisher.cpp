#include "tables/Publisher.h"

#include <algorithm>
#include <charconv>

namespace korvo {

namespace {
constexpr std::string_view kNomsOperations[] = {"NotifGenerique",    "AvantCreation",     "ApresCreation",
                                                "AvantModification", "ApresModification", "AvantSuppression",
                                                "ApresSuppression"};
}  // namespace

std::string_view NomOperation(TypeOperation operation) {
  auto i = static_cast<size_t>(operation);
  return i < std::size(kNomsOperations) ? kNomsOperations[i] : std::string_view{};
}

// ---- Nodes ----

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* parent, std::string contenu)
    : FContenu(std::move(contenu)),
      FParent(parent),
      FNiveau(parent ? parent->FNiveau + 1 : 0),
      FHashContenu(Hash(FContenu)) {}

int32_t TNoeudEvenement::Hash(std::string_view partie) {
  const size_t n = partie.size();
  uint32_t h = static_cast<uint32_t>(n) << 24;
  if (n >= 1) h += static_cast<unsigned char>(partie[n - 1]);
  if (n >= 2) h += 256u * static_cast<unsigned char>(partie[n - 2]);
  if (n >= 3) h += 65536u * static_cast<unsigned char>(partie[n - 3]);
  return static_cast<int32_t>(h);
}

TNoeudEvenement* TNoeudEvenement::Enfant(std::string_view partie) const {
  const int32_t h = Hash(partie);
  for (const auto& e : FSuffixes)
    if (e->FHashContenu == h && e->FContenu == partie) return e.get();
  return nullptr;
}

// ---- Publisher ----

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(nullptr, std::string())) {}
TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Trouver(TNoeudEvenement* noeud, const TypeCheminEvenement& chemin, int32_t haut,
                                     bool pourActivation) const {
  while (true) {
    if (!pourActivation && noeud->FNbDesactivations > 0) return nullptr;
    if (noeud->FNiveau >= haut + 1 || noeud->FNiveau >= static_cast<int32_t>(chemin.size())) return noeud;
    TNoeudEvenement* enfant = noeud->Enfant(chemin[static_cast<size_t>(noeud->FNiveau)]);
    if (!enfant) return noeud;
    noeud = enfant;
  }
}

TNoeudEvenement* TPublisher::TrouverOuCreer(const TypeCheminEvenement& chemin, int32_t haut) {
  TNoeudEvenement* noeud = FRacine.get();
  const int32_t fin = std::min(haut + 1, static_cast<int32_t>(chemin.size()));
  while (noeud->FNiveau < fin) {
    const std::string& partie = chemin[static_cast<size_t>(noeud->FNiveau)];
    TNoeudEvenement* enfant = noeud->Enfant(partie);
    if (!enfant) {
      noeud->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(noeud, partie));
      enfant = noeud->FSuffixes.back().get();
    }
    noeud = enfant;
  }
  return noeud;
}

void TPublisher::Elaguer(TNoeudEvenement* noeud) {
  while (noeud->FParent && noeud->FNbDesactivations == 0 && noeud->FCallbacks.empty() && noeud->FSuffixes.empty()) {
    TNoeudEvenement* parent = noeud->FParent;
    auto& s = parent->FSuffixes;
    s.erase(std::find_if(s.begin(), s.end(), [&](const auto& e) { return e.get() == noeud; }));
    noeud = parent;
  }
}

bool TPublisher::Abonner(const TypeCheminEvenement& chemin, int32_t haut, const TypeCallbackNotification& rappel) {
  TNoeudEvenement* noeud = TrouverOuCreer(chemin, haut);
  if (std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), rappel) != noeud->FCallbacks.end()) return false;
  noeud->FCallbacks.push_back(rappel);
  return true;
}

bool TPublisher::Desabonner(const TypeCheminEvenement& chemin, int32_t haut, const TypeCallbackNotification& rappel) {
  TNoeudEvenement* noeud = Trouver(FRacine.get(), chemin, haut, true);
  // Only the node of exactly that path: a callback subscribed higher up stays.
  if (noeud->FNiveau != std::min(haut + 1, static_cast<int32_t>(chemin.size()))) return false;
  auto& c = noeud->FCallbacks;
  auto fin = std::remove(c.begin(), c.end(), rappel);
  if (fin == c.end()) return false;
  c.erase(fin, c.end());
  Elaguer(noeud);
  return true;
}

void TPublisher::Notifier(const TypeCheminEvenement& chemin, int32_t haut, void* argument) {
  TNoeudEvenement* noeud = Trouver(FRacine.get(), chemin, haut, false);
  if (!noeud) return;
  // A deactivated node above the one found stops it too.
  for (TNoeudEvenement* n = noeud; n; n = n->FParent)
    if (n->FNbDesactivations > 0) return;
  const int32_t fin = std::min(haut + 1, static_cast<int32_t>(chemin.size()));
  for (TNoeudEvenement* n = noeud; n; n = n->FParent) {
    if (n->FCallbacks.empty()) continue;
    const std::vector<TypeCallbackNotification> rappels = n->FCallbacks;
    TypeCheminEvenement parties(chemin.begin() + std::min(n->FNiveau, fin), chemin.begin() + fin);
    for (const auto& r : rappels) r(this, parties, argument);
  }
}

void TPublisher::ActivationEvenement(const TypeCheminEvenement& chemin, int32_t haut, bool activer) {
  TNoeudEvenement* noeud = TrouverOuCreer(chemin, haut);
  noeud->FNbDesactivations += activer ? -1 : 1;
  Elaguer(noeud);
}

void TPublisher::ViderAbonnes() { FRacine = std::make_unique<TNoeudEvenement>(nullptr, std::string()); }

// ---- Standard publisher ----

void TPublisherStd::InhiberEvenementsBase() { ActivationEvenement({"API"}, false); }
void TPublisherStd::DesinhiberEvenementsBase() { ActivationEvenement({"API"}, true); }

TypeCheminEvenement TPublisherStd::EvenementApi(std::string_view objet, TypeOperation operation, uint32_t numero) {
  TypeCheminEvenement chemin{"API", std::string(objet)};
  if (operation != cNotifGenerique || numero != 0) chemin.emplace_back(NomOperation(operation));
  if (numero != 0) chemin.push_back(std::to_string(numero));
  return chemin;
}

TypeCheminEvenement TPublisherStd::EvenementApi(const TypeCheminEvenement& parties) {
  TypeCheminEvenement chemin{"API"};
  chemin.insert(chemin.end(), parties.begin(), parties.end());
  return chemin;
}

void TPublisherStd::NotifierApi(std::string_view objet, TypeOperation operation, void* argument, uint32_t numero) {
  if (!EstBloque()) Notifier(EvenementApi(objet, operation, numero), argument);
}

void TPublisherStd::BloquerApi() {
  if (EstBloque()) return;
  if (FCompteurBlocageApi++ == 0) Notifier({"MONO", "ON"});
}

void TPublisherStd::DebloquerApi() {
  if (EstBloque() || FCompteurBlocageApi == 0) return;
  if (--FCompteurBlocageApi == 0) Notifier({"MONO", "OFF"});
}

void TPublisherStd::InhiberAffichage() {
  if (FCompteurInhibationAffichage++ == 0) ActivationEvenement({"API"}, false);
}

void TPublisherStd::DesinhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({"API"}, true);
}

TypeOperation TPublisherStd::QuelleOperation(std::string_view nom) {
  for (size_t i = 0; i < std::size(kNomsOperations); ++i)
    if (kNomsOperations[i] == nom) return static_cast<TypeOperation>(i);
  return cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(std::string_view texte) {
  int64_t v = 0;
  auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || v < 0 || v > UINT32_MAX) return 0;
  return static_cast<uint32_t>(v);
}

namespace {
std::string_view Partie(const TypeCheminEvenement& parties, size_t i) {
  return i < parties.size() ? std::string_view(parties[i]) : std::string_view();
}
}  // namespace

void TPublisherStd::OpEtArticle(const TypeCheminEvenement& parties, TypeOperation& operation, uint32_t& article) {
  operation = QuelleOperation(Partie(parties, 0));
  article = QuelArticle(Partie(parties, 1));
}

void TPublisherStd::NetXiOpEtArticle(const TypeCheminEvenement& parties, std::string& classe, TypeOperation& operation,
                                     uint32_t& article) {
  classe = std::string(Partie(parties, 0));
  operation = QuelleOperation(Partie(parties, 1));
  article = QuelArticle(Partie(parties, 2));
}

void TPublisherStd::OpEtParametre(const TypeCheminEvenement& parties, TypeOperation& operation,
                                  std::string& parametre) {
  operation = QuelleOperation(Partie(parties, 0));
  parametre = std::string(Partie(parties, 1));
}

uint32_t TPublisherStd::Article(const TypeCheminEvenement& parties) { return QuelArticle(Partie(parties, 0)); }

// ---- Parameter blocks ----

TypeCheminEvenement TPublisherParametresBase::CheminParametre(const TObjet* bloc, TypeOperation operation,
                                                              std::string_view parametre) {
  TypeCheminEvenement chemin{"PARAMBASE", std::string(bloc ? bloc->NomClasse() : std::string_view("NIL"))};
  if (operation != cNotifGenerique) {
    chemin.emplace_back(NomOperation(operation));
    if (!parametre.empty()) chemin.emplace_back(parametre);
  }
  return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(const TObjet* bloc, TypeOperation operation, void* argument,
                                                     std::string_view parametre) {
  Notifier(CheminParametre(bloc, operation, parametre), argument);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool abonner, const TObjet* bloc, TypeOperation operation,
                                                              std::string_view parametre,
                                                              const TypeCallbackNotification& rappel) {
  TypeCheminEvenement chemin = CheminParametre(bloc, operation, parametre);
  return AbonnerOuDesabonner(abonner, chemin, Haut(chemin), rappel);
}

void TPublisherParametresBase::InhiberEvenementsBase() {
  TPublisherStd::InhiberEvenementsBase();
  ActivationEvenement({"PARAMBASE"}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
  ActivationEvenement({"PARAMBASE"}, true);
  TPublisherStd::DesinhiberEvenementsBase();
}

}  // namespace korvo
