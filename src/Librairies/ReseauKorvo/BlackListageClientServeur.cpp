#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <limits>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"

namespace korvo {

namespace {

using TJours = std::chrono::duration<double, std::ratio<86400>>;

// Points never pass this, whatever the number of events.
constexpr int64_t kPointsMax = int64_t{1} << 40;

constexpr std::array<std::string_view, kNombreParametresSecurite> kNomsNiveaux{
    "ParametreSecuriteClientServeur_Erreur",
    "ParametreSecuriteClientServeur_Aucune",
    "ParametreSecuriteClientServeur_AdresseControlee",
    "ParametreSecuriteClientServeur_AdressePrivilegiee",
    "ParametreSecuriteClientServeur_AdresseInderdite",
    "ParametreSecuriteClientServeur_AdresseServeur",
    "ParametreSecuriteClientServeur_AdresseServeurHttp",
    "ParametreSecuriteClientServeur_AdresseRelais",
    "ParametreSecuriteClientServeur_AdresseServiceWeb",
    "ParametreSecuriteClientServeur_AdresseClient",
};

bool LireAdresse(std::string_view texte, uint32_t& adresse) {
  if (!EstAdresseIPValide(texte)) return false;
  const auto o = DecomposerAdresseIP(texte);
  adresse =
      static_cast<uint32_t>(o[0]) << 24 | static_cast<uint32_t>(o[1]) << 16 | static_cast<uint32_t>(o[2]) << 8 | o[3];
  return true;
}

std::string TexteAdresse(uint32_t adresse) { return adresse ? TIPEndPoint(adresse, 0).TexteAdresse() : std::string(); }

std::string Minuscules(std::string_view texte) {
  std::string s(texte);
  MettreEnMinusculesAscii(s);
  return s;
}

std::string TexteHeure(TDateTime d) {
  int32_t a, mo, j, h, mi, s, ms;
  DecoderDate(d, a, mo, j);
  DecoderHeure(d, h, mi, s, ms);
  return Format("%.2d/%.2d/%.4d %.2d:%.2d:%.2d", {j, mo, a, h, mi, s});
}

std::string EchapperHtml(std::string_view texte) {
  std::string s;
  s.reserve(texte.size());
  for (char c : texte) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      case '\'':
        s += "&#39;";
        break;
      default:
        s += c;
    }
  }
  return s;
}

// Levels under which an address is admitted when ranges are managed by authorisation.
bool NiveauAutorisant(TypeParametreSecuriteClientServeur niveau) {
  return niveau != ParametreSecuriteClientServeur_Erreur && niveau != ParametreSecuriteClientServeur_Aucune &&
         niveau != ParametreSecuriteClientServeur_AdresseInderdite;
}

}  // namespace

THorlogeGrossiere::time_point THorlogeGrossiere::now() noexcept {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return time_point(duration(int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec));
}

bool TEnsembleAdresses::Contient(uint32_t adresse) const {
  if (FNombre == 0 || adresse == 0) return false;
  const size_t masque = FCases.size() - 1;
  for (size_t i = Case(adresse);; i = (i + 1) & masque) {
    if (FCases[i] == adresse) return true;
    if (FCases[i] == 0) return false;
  }
}

void TEnsembleAdresses::Ajouter(uint32_t adresse) {
  if (adresse == 0 || Contient(adresse)) return;
  if ((FNombre + 1) * 2 > FCases.size()) Agrandir();
  const size_t masque = FCases.size() - 1;
  size_t i = Case(adresse);
  while (FCases[i] != 0) i = (i + 1) & masque;
  FCases[i] = adresse;
  ++FNombre;
}

void TEnsembleAdresses::Retirer(uint32_t adresse) {
  if (FNombre == 0 || adresse == 0) return;
  const size_t masque = FCases.size() - 1;
  size_t i = Case(adresse);
  while (FCases[i] != adresse) {
    if (FCases[i] == 0) return;
    i = (i + 1) & masque;
  }
  // Backward shift: the entries after the hole that may not stay past it move into it.
  FCases[i] = 0;
  --FNombre;
  for (size_t j = (i + 1) & masque; FCases[j] != 0; j = (j + 1) & masque) {
    const size_t k = Case(FCases[j]);
    const bool reste = i <= j ? (i < k && k <= j) : (i < k || k <= j);
    if (reste) continue;
    FCases[i] = FCases[j];
    FCases[j] = 0;
    i = j;
  }
}

void TEnsembleAdresses::Vider() {
  std::fill(FCases.begin(), FCases.end(), 0);
  FNombre = 0;
}

void TEnsembleAdresses::Agrandir() {
  std::vector<uint32_t> anciennes = std::move(FCases);
  const size_t taille = anciennes.empty() ? 16 : anciennes.size() * 2;
  FCases.assign(taille, 0);
  FDecalage = 32 - static_cast<uint32_t>(std::countr_zero(taille));
  FNombre = 0;
  for (uint32_t a : anciennes)
    if (a != 0) Ajouter(a);
}

std::string_view NomParametreSecuriteClientServeur(TypeParametreSecuriteClientServeur niveau) {
  return niveau < kNombreParametresSecurite ? kNomsNiveaux[niveau] : kNomsNiveaux[0];
}

TypeParametreSecuriteClientServeur ParametreSecuriteClientServeurDeNom(std::string_view nom) {
  for (size_t i = 0; i < kNomsNiveaux.size(); ++i)
    if (kNomsNiveaux[i] == nom) return static_cast<TypeParametreSecuriteClientServeur>(i);
  return ParametreSecuriteClientServeur_Erreur;
}

TypeParametreSecuriteClientServeur NiveauDuGenreProcess(TypeGenreProcess genre) {
  switch (genre) {
    case GP_Serveur:
      return ParametreSecuriteClientServeur_AdresseServeur;
    case GP_ServeurHttp:
      return ParametreSecuriteClientServeur_AdresseServeurHttp;
    case GP_Relais:
      return ParametreSecuriteClientServeur_AdresseRelais;
    case GP_ServiceWeb:
      return ParametreSecuriteClientServeur_AdresseServiceWeb;
    case GP_Client:
      return ParametreSecuriteClientServeur_AdresseClient;
    default:
      return ParametreSecuriteClientServeur_Erreur;
  }
}

// The defaults are those of the medium security level, with no event declared (nothing is counted until the
// security settings declare the events).
TClassBlackListageClientServeur::TClassBlackListageClientServeur() {
  SetDelaiSortieBlackList(EntiteIP, 119.0 / 86400);
  SetDelaiSortieBlackList(EntiteMachine, 59.0 / 86400);
  SetDelaiSortieBlackList(kIndiceDelaiPurge, 31.0 / 1440);
  FLimite[EntiteIP] = FLimite[EntiteMachine] = 300;
  FValeurSortie[EntiteIP] = FValeurSortie[EntiteMachine] = 200;
}

double TClassBlackListageClientServeur::GetDelaiSortieBlackList(int32_t indice) const {
  if (indice < 0 || indice > kIndiceDelaiPurge) return 0;
  return std::chrono::duration_cast<TJours>(FDelais[indice]).count();
}

void TClassBlackListageClientServeur::SetDelaiSortieBlackList(int32_t indice, double jours) {
  if (indice < 0 || indice > kIndiceDelaiPurge) return;
  // Bounded so that the durations never overflow: up to ten years.
  jours = std::clamp(jours, 0.0, 3650.0);
  FDelais[indice] = std::chrono::duration_cast<THorloge::duration>(TJours(jours));
}

void TClassBlackListageClientServeur::SetLimiteBlackListage(TypeGenreEntiteABlacklister genre, int32_t limite) {
  FLimite[genre] = limite;
  if (genre == EntiteIP) ReconstruireCandidats();
}

void TClassBlackListageClientServeur::ReconstruireCandidats() {
  FCandidats.Vider();
  const int32_t limite = FLimite[EntiteIP];
  if (limite <= 0) return;
  for (const auto& [adresse, e] : FAdresses)
    if (e.Points >= limite) FCandidats.Ajouter(adresse);
}

void TClassBlackListageClientServeur::Oublier(std::unordered_map<uint32_t, TEnregistrement>::iterator adresse) {
  FCandidats.Retirer(adresse->first);
  FAdresses.erase(adresse);
}

void TClassBlackListageClientServeur::DeclarerEvenement(const std::string& nom, bool parMachine, bool parAdresse,
                                                        int32_t malus, int32_t bonus) {
  FEvenements[nom] = {parMachine, parAdresse, std::max(malus, 0), std::max(bonus, 0)};
}

bool TClassBlackListageClientServeur::AutorisationPlageIP(std::string_view debut, std::string_view fin,
                                                          TypeParametreSecuriteClientServeur niveau) {
  if (niveau == ParametreSecuriteClientServeur_Erreur || niveau >= kNombreParametresSecurite) return false;
  if (debut.empty()) debut = fin;
  if (fin.empty()) fin = debut;
  uint32_t a = 0, b = 0;
  if (!LireAdresse(debut, a) || !LireAdresse(fin, b)) return false;
  FPlages.push_back({std::min(a, b), std::max(a, b), niveau});
  FPlagesAutorisation = FPlagesAutorisation || NiveauAutorisant(niveau);
  return true;
}

void TClassBlackListageClientServeur::InterdictionApplication(TypeParametreSecuriteClientServeur privilege,
                                                              TypeParametreSecuriteClientServeur interdit) {
  if (privilege >= kNombreParametresSecurite || interdit >= kNombreParametresSecurite) return;
  FInterdictions[privilege * 16 + interdit] = true;
}

void TClassBlackListageClientServeur::EffacerIP() {
  FPlages.clear();
  FPlagesAutorisation = false;
  std::fill(FInterdictions.begin(), FInterdictions.end(), false);
}

void TClassBlackListageClientServeur::EffacerBlacklist() {
  FAdresses.clear();
  FCandidats.Vider();
  FMachines.clear();
}

TypeParametreSecuriteClientServeur TClassBlackListageClientServeur::NiveauAdresse(uint32_t adresse) const {
  const TPlage* meilleure = nullptr;
  for (const TPlage& p : FPlages)
    if (adresse >= p.Debut && adresse <= p.Fin && (!meilleure || p.Fin - p.Debut < meilleure->Fin - meilleure->Debut))
      meilleure = &p;
  return meilleure ? meilleure->Niveau : ParametreSecuriteClientServeur_Aucune;
}

int64_t TClassBlackListageClientServeur::PointsEffectifs(const TEnregistrement& e, TypeGenreEntiteABlacklister genre,
                                                         THorloge::time_point maintenant) const {
  const THorloge::duration delai = FDelais[genre];
  const THorloge::duration ecoule = maintenant - e.Dernier;
  if (ecoule < delai) return e.Points;
  const int64_t chute = std::min<int64_t>(e.Points, std::max(FValeurSortie[genre], 0));
  if (delai.count() <= 0) return 0;
  const auto periodes = ecoule / delai;
  return periodes >= 63 ? 0 : chute >> (periodes - 1);
}

bool TClassBlackListageClientServeur::EstListe(const TEnregistrement& e, TypeGenreEntiteABlacklister genre,
                                               THorloge::time_point maintenant) const {
  const int32_t limite = FLimite[genre];
  return limite > 0 && e.Points >= limite && PointsEffectifs(e, genre, maintenant) >= limite;
}

bool TClassBlackListageClientServeur::ConnexionAutorisee(uint32_t adresse) const {
  if (!FPlages.empty()) {
    const TypeParametreSecuriteClientServeur niveau = NiveauAdresse(adresse);
    if (niveau == ParametreSecuriteClientServeur_AdresseInderdite) return false;
    if (!FGererParInterdiction && FPlagesAutorisation && !NiveauAutorisant(niveau)) return false;
    if (niveau == ParametreSecuriteClientServeur_AdressePrivilegiee) return true;
  }
  // Points only fall with time: an address that was below the limit at its last event still is, and the clock
  // need not be read.
  if (FDesactiverLaBlackListe || FModePasDeBlacklistage || !FCandidats.Contient(adresse)) return true;
  const auto it = FAdresses.find(adresse);
  return it == FAdresses.end() || !EstListe(it->second, EntiteIP, Maintenant());
}

bool TClassBlackListageClientServeur::MachineAutorisee(std::string_view machine) const {
  if (FDesactiverLaBlackListe || FModePasDeBlacklistage || FBLackListageUniquementParIP || machine.empty()) return true;
  const auto it = FMachines.find(Minuscules(machine));
  return it == FMachines.end() || !EstListe(it->second, EntiteMachine, Maintenant());
}

bool TClassBlackListageClientServeur::GenreProcessAutorise(uint32_t adresse, TypeGenreProcess genre) const {
  if (!FFiltrageDesApplications) return true;
  const TypeParametreSecuriteClientServeur interdit = NiveauDuGenreProcess(genre);
  if (interdit == ParametreSecuriteClientServeur_Erreur) return true;
  return !FInterdictions[NiveauAdresse(adresse) * 16 + interdit];
}

void TClassBlackListageClientServeur::Appliquer(TEnregistrement& e, TypeGenreEntiteABlacklister genre, int64_t delta,
                                                THorloge::time_point maintenant) {
  const int32_t limite = FLimite[genre];
  const int64_t avant = PointsEffectifs(e, genre, maintenant);
  e.Points = std::clamp<int64_t>(avant + delta, 0, kPointsMax);
  e.Dernier = maintenant;
  if (limite > 0 && avant < limite && e.Points >= limite) ++e.NombreSuspensions;
}

void TClassBlackListageClientServeur::Signaler(std::string_view evenement, uint32_t adresse, std::string_view machine,
                                               bool succes) {
  if (FDesactiverLaBlackListe) return;
  const auto it = FEvenements.find(std::string(evenement));
  if (it == FEvenements.end()) return;
  const TEvenementDeclare& d = it->second;
  const int64_t delta = succes ? -int64_t{d.Bonus} : int64_t{d.Malus};
  if (delta == 0) return;
  if (adresse != 0 && !FPlages.empty() && NiveauAdresse(adresse) == ParametreSecuriteClientServeur_AdressePrivilegiee)
    return;
  const THorloge::time_point maintenant = Maintenant();
  if (maintenant - FDernierePurge > std::chrono::seconds(1)) Purger(maintenant);
  const std::string nomMachine = Minuscules(machine);
  bool ajout = false;
  if (d.ParAdresse && adresse != 0) {
    auto e = FAdresses.find(adresse);
    if (e == FAdresses.end() && delta > 0) {
      e = FAdresses.emplace(adresse, TEnregistrement{}).first;
      e->second.Adresse = adresse;
      ajout = true;
    }
    if (e != FAdresses.end()) {
      Appliquer(e->second, EntiteIP, delta, maintenant);
      if (!nomMachine.empty()) e->second.Machine = nomMachine;
      if (FLimite[EntiteIP] > 0 && e->second.Points >= FLimite[EntiteIP])
        FCandidats.Ajouter(adresse);
      else
        FCandidats.Retirer(adresse);
    }
  }
  if (d.ParMachine && !FBLackListageUniquementParIP && !nomMachine.empty()) {
    auto e = FMachines.find(nomMachine);
    if (e == FMachines.end() && delta > 0) {
      e = FMachines.emplace(nomMachine, TEnregistrement{}).first;
      e->second.Machine = nomMachine;
      ajout = true;
    }
    if (e != FMachines.end()) {
      Appliquer(e->second, EntiteMachine, delta, maintenant);
      if (adresse != 0) e->second.Adresse = adresse;
    }
  }
  if (ajout) LimiterNombre();
}

void TClassBlackListageClientServeur::Purger(THorloge::time_point maintenant) {
  FDernierePurge = maintenant;
  const THorloge::duration purge = FDelais[kIndiceDelaiPurge];
  for (auto it = FAdresses.begin(); it != FAdresses.end();) {
    auto suivant = std::next(it);
    if (maintenant - it->second.Dernier > purge) Oublier(it);
    it = suivant;
  }
  std::erase_if(FMachines, [&](const auto& p) { return maintenant - p.second.Dernier > purge; });
}

void TClassBlackListageClientServeur::LimiterNombre() {
  const size_t limite = static_cast<size_t>(std::max(FLimiteNombreEnregistrementBlackList, 1));
  if (NombreEnregistrements() <= limite) return;
  Purger(Maintenant());
  while (NombreEnregistrements() > limite) {
    auto adresse = std::min_element(FAdresses.begin(), FAdresses.end(),
                                    [](const auto& a, const auto& b) { return a.second.Dernier < b.second.Dernier; });
    auto machine = std::min_element(FMachines.begin(), FMachines.end(),
                                    [](const auto& a, const auto& b) { return a.second.Dernier < b.second.Dernier; });
    if (machine == FMachines.end() ||
        (adresse != FAdresses.end() && adresse->second.Dernier <= machine->second.Dernier))
      Oublier(adresse);
    else
      FMachines.erase(machine);
  }
}

TDateTime TClassBlackListageClientServeur::HeureDe(THorloge::time_point instant) const {
  const double ecoule = std::chrono::duration_cast<TJours>(Maintenant() - instant).count();
  return korvo::Maintenant() - ecoule;
}

template <class F>
void TClassBlackListageClientServeur::ParcourirEnregistrements(F&& f) const {
  std::vector<std::pair<uint32_t, const TEnregistrement*>> adresses;
  for (const auto& [cle, e] : FAdresses) adresses.emplace_back(cle, &e);
  std::sort(adresses.begin(), adresses.end());
  std::vector<std::pair<std::string, const TEnregistrement*>> machines;
  for (const auto& [cle, e] : FMachines) machines.emplace_back(cle, &e);
  std::sort(machines.begin(), machines.end());
  const THorloge::time_point maintenant = Maintenant();
  const bool refus = !FModePasDeBlacklistage;
  for (const auto& [cle, e] : adresses)
    f(*e, TexteAdresse(e->Adresse), std::string(), refus && EstListe(*e, EntiteIP, maintenant),
      PointsEffectifs(*e, EntiteIP, maintenant));
  for (const auto& [cle, e] : machines)
    f(*e, TexteAdresse(e->Adresse), e->Machine, refus && EstListe(*e, EntiteMachine, maintenant),
      PointsEffectifs(*e, EntiteMachine, maintenant));
}

std::string TClassBlackListageClientServeur::ProduireChainePourAffichageBlackListIP() {
  Purger(Maintenant());
  std::string texte;
  ParcourirEnregistrements([&](const TEnregistrement& e, const std::string& adresse, const std::string& machine,
                               bool liste, int64_t points) {
    texte += liste ? "En Black-Liste;" : "No Black-Liste;";
    texte += adresse + ";" + machine + ";" + TexteHeure(HeureDe(e.Dernier)) + ";" +
             std::to_string(e.NombreSuspensions) + ";" + std::to_string(points) + ";";
  });
  return texte;
}

std::string TClassBlackListageClientServeur::ProduireChainePourAffichageHTMLBlackListIP() {
  Purger(Maintenant());
  std::string html =
      "<table><tr><td class=titre>État</td><td class=titre>Adresse IP</td><td class=titre>Machine</td>"
      "<td class=titre>Dernier événement</td><td class=titre>Suspensions</td>"
      "<td class=titreborddroit>Points</td></tr>";
  ParcourirEnregistrements([&](const TEnregistrement& e, const std::string& adresse, const std::string& machine,
                               bool liste, int64_t points) {
    html += "<tr><td class=contenubordgauche>";
    html += liste ? "En Black-Liste" : "No Black-Liste";
    html += "</td><td class=contenu>" + EchapperHtml(adresse) + "</td><td class=contenu>" + EchapperHtml(machine) +
            "</td><td class=contenu>" + TexteHeure(HeureDe(e.Dernier)) + "</td><td class=contenu>" +
            std::to_string(e.NombreSuspensions) + "</td><td class=contenuborddroit>" + std::to_string(points) +
            "</td></tr>";
  });
  return html + "</table>";
}

int64_t TClassBlackListageClientServeur::Points(uint32_t adresse) const {
  const auto it = FAdresses.find(adresse);
  return it == FAdresses.end() ? 0 : PointsEffectifs(it->second, EntiteIP, Maintenant());
}

int64_t TClassBlackListageClientServeur::PointsMachine(std::string_view machine) const {
  const auto it = FMachines.find(Minuscules(machine));
  return it == FMachines.end() ? 0 : PointsEffectifs(it->second, EntiteMachine, Maintenant());
}

}  // namespace korvo
