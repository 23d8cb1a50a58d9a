#include "AppelsPlanningClientEssai.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "planning/services/ServicesParametresCP.h"
#include "planning/services/ServicesParametresZK.h"
#include "serialisation/Resultat.h"
#include "serveur/ServiceEssaiServeur.h"

namespace korvo {

namespace {

struct TArchivage {
  bool Actif = false, Photo = false, DocJoint = false, LettreType = false;
  uint8_t Options = 0;
  double Heure = 0, Date = 0;
  int32_t Nombre = 0;
  std::string Repertoire;
};

bool Entier(const std::string& texte, int64_t& valeur) {
  char* fin = nullptr;
  valeur = std::strtoll(texte.c_str(), &fin, 10);
  return !texte.empty() && *fin == 0;
}

bool Reel(const std::string& texte, double& valeur) {
  char* fin = nullptr;
  valeur = std::strtod(texte.c_str(), &fin);
  return !texte.empty() && *fin == 0;
}

// "<actif>,<options>,<heure>,<nombre>,<date>,<photo>,<docjoint>,<lettretype>,<répertoire>" (the folder takes the rest).
std::optional<TArchivage> LireArchivage(const std::string& v) {
  std::vector<std::string> parties;
  size_t debut = 0;
  while (parties.size() < 8) {
    const size_t virgule = v.find(',', debut);
    if (virgule == std::string::npos) return std::nullopt;
    parties.push_back(v.substr(debut, virgule - debut));
    debut = virgule + 1;
  }
  TArchivage a;
  a.Repertoire = v.substr(debut);
  int64_t n[6];
  if (!Entier(parties[0], n[0]) || !Entier(parties[1], n[1]) || !Reel(parties[2], a.Heure) ||
      !Entier(parties[3], n[2]) || !Reel(parties[4], a.Date) || !Entier(parties[5], n[3]) ||
      !Entier(parties[6], n[4]) || !Entier(parties[7], n[5]) || n[1] < 0 || n[1] > 255 || n[2] < INT32_MIN ||
      n[2] > INT32_MAX)
    return std::nullopt;
  a.Actif = n[0] != 0;
  a.Options = static_cast<uint8_t>(n[1]);
  a.Nombre = static_cast<int32_t>(n[2]);
  a.Photo = n[3] != 0;
  a.DocJoint = n[4] != 0;
  a.LettreType = n[5] != 0;
  return a;
}

// The call without its "simulation:" prefix, split into name and value.
struct TAppel {
  bool Simulation = false;
  std::string Nom, Valeur;
};

TAppel Decouper(const std::string& texte) {
  TAppel a;
  std::string reste = texte;
  if (reste.rfind("simulation:", 0) == 0) {
    a.Simulation = true;
    reste = reste.substr(11);
  }
  const size_t egal = reste.find('=');
  a.Nom = reste.substr(0, egal);
  if (egal != std::string::npos) a.Valeur = reste.substr(egal + 1);
  return a;
}

bool Int32(const std::string& texte, int32_t& valeur) {
  int64_t n = 0;
  if (!Entier(texte, n) || n < INT32_MIN || n > INT32_MAX) return false;
  valeur = static_cast<int32_t>(n);
  return true;
}

template <class I>
TRef<I> Service(TListeProxiesServicesInvocables& liste) {
  if (!liste.ProxyRecense(I::IID)) throw Exception(std::string("service absent : ") + std::string(I::NomInterface));
  return liste.GetService<I>();
}

}  // namespace

bool AppelPlanningValide(const std::string& texte) {
  const TAppel a = Decouper(texte);
  int32_t n = 0;
  if (a.Nom == "archivage") return LireArchivage(a.Valeur).has_value();
  if (a.Nom == "sauvegarde") return texte.find('=') != std::string::npos;
  if (a.Nom == "compteur" || a.Nom == "bareme") return Int32(a.Valeur, n);
  return a.Nom == "empreinte" && a.Valeur.empty() && texte.find('=') == std::string::npos;
}

void DeclarerAppelsPlanning() {
  DeclarerProxyGenerique<IServiceArchivage>();
  DeclarerProxyGenerique<IServiceSauvegarde>();
  DeclarerProxyGenerique<IServiceParametresNotation>();
  DeclarerProxyGenerique<IServiceEssaiServeur>();
}

int FaireAppelsPlanning(IInterlocuteur* serveur, const std::vector<std::string>& appels) {
  TListeProxiesServicesInvocables liste;
  try {
    TRef<TFabriqueProxiesDistants>(Creer<TFabriqueProxiesDistants>())
        ->RemplirProxiesDistants(&liste, serveur, 0, kClientPlanning, nullptr);
  } catch (const std::exception& e) {
    std::printf("APPEL proxies erreur texte=\"%s\"\n", e.what());
    std::fflush(stdout);
    return 1;
  }
  for (const std::string& texte : appels) {
    const TAppel a = Decouper(texte);
    std::string valeur;
    // The annex data of this call only, on the invoker of the service's proxy.
    TRef<TNetInvocateurService> invocateur;
    auto annexes = [&](const TGUID& service) {
      if (!a.Simulation || !liste.ProxyRecense(service)) return;
      invocateur = TRef<TNetInvocateurService>(
          dynamic_cast<TNetInvocateurService*>(liste.GetProxy(service)->GetInvocateurService().get()));
      if (!invocateur) throw Exception("invocateur distant absent");
      invocateur->SetFournisseurAnnexes([] {
        const std::string simulation = "SIMULATION";
        return TypeOctets(simulation.begin(), simulation.end());
      });
    };
    try {
      int32_t n = 0;
      if (a.Nom == "archivage") {
        const TArchivage p = *LireArchivage(a.Valeur);
        annexes(IServiceArchivage::IID);
        Service<IServiceArchivage>(liste)->ModifierParametres(false, p.Actif, p.Options, TDateTime(p.Heure), p.Nombre,
                                                              p.Repertoire, TDateTime(p.Date), p.Photo, p.DocJoint,
                                                              p.LettreType);
      } else if (a.Nom == "sauvegarde") {
        annexes(IServiceSauvegarde::IID);
        Service<IServiceSauvegarde>(liste)->ModifierRepertoireSauvegarde(false, a.Valeur);
      } else if (a.Nom == "compteur" && Int32(a.Valeur, n)) {
        annexes(IServiceSauvegarde::IID);
        Service<IServiceSauvegarde>(liste)->ModifierCompteurDerniereSauvegarde(false, n);
      } else if (a.Nom == "bareme" && Int32(a.Valeur, n)) {
        annexes(IServiceParametresNotation::IID);
        Service<IServiceParametresNotation>(liste)->ModifierBaremeNotation(n);
      } else if (a.Nom == "empreinte") {
        annexes(IServiceEssaiServeur::IID);
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016" PRIx64, Service<IServiceEssaiServeur>(liste)->Empreinte());
        valeur = std::string(" ") + hex;
      } else {
        throw Exception("appel inconnu");
      }
      std::printf("APPEL %s ok%s\n", texte.c_str(), valeur.c_str());
    } catch (const EResultat& e) {
      const auto* objet = dynamic_cast<const TObjet*>(e.Resultat().get());
      std::printf("APPEL %s refus classe=%s texte=\"%s\"\n", texte.c_str(),
                  objet ? std::string(objet->NomClasse()).c_str() : "", e.Message().c_str());
    } catch (const std::exception& e) {
      std::printf("APPEL %s erreur texte=\"%s\"\n", texte.c_str(), e.what());
    }
    if (invocateur) invocateur->SetFournisseurAnnexes(nullptr);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace korvo
