#include "AppelsPlanningClientEssai.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "AppelGeneriqueClientEssai.h"
#include "BaseClientEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ServicesImportsCP.h"
#include "planning/services/ServicesParametresCP.h"
#include "planning/services/ServicesParametresZK.h"
#include "serialisation/AppelServiceInvocable.h"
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

bool EnSimulation(const std::string& texte) { return texte.rfind("simulation:", 0) == 0; }
std::string SansSimulation(const std::string& texte) { return EnSimulation(texte) ? texte.substr(11) : texte; }

TAppel Decouper(const std::string& texte) {
  TAppel a;
  a.Simulation = EnSimulation(texte);
  const std::string reste = SansSimulation(texte);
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

bool Cardinal(const std::string& texte, uint32_t& valeur) {
  int64_t n = 0;
  if (!Entier(texte, n) || n < 0 || n > UINT32_MAX) return false;
  valeur = static_cast<uint32_t>(n);
  return true;
}

// "<texte>,<jours>" (the text up to the last comma).
bool TexteEtDate(const std::string& v, std::string& texte, double& jours) {
  const size_t virgule = v.rfind(',');
  if (virgule == std::string::npos || virgule == 0) return false;
  texte = v.substr(0, virgule);
  return Reel(v.substr(virgule + 1), jours);
}

template <class I>
TRef<I> Service(TListeProxiesServicesInvocables& liste) {
  if (!liste.ProxyRecense(I::IID)) throw Exception(std::string("service absent : ") + std::string(I::NomInterface));
  return liste.GetService<I>();
}

}  // namespace

bool AppelPlanningValide(const std::string& texte) {
  if (const std::string reste = SansSimulation(texte); EstAppelGenerique(reste)) {
    TAppelGenerique generique;
    std::string erreur;
    return DecouperAppelGenerique(reste, generique, erreur);
  }
  const TAppel a = Decouper(texte);
  int32_t n = 0;
  if (a.Nom == "archivage") return LireArchivage(a.Valeur).has_value();
  if (a.Nom == "sauvegarde") return texte.find('=') != std::string::npos;
  if (a.Nom == "compteur" || a.Nom == "bareme") return Int32(a.Valeur, n);
  uint32_t numero = 0;
  if (a.Nom == "fichierutilisateur") return Cardinal(a.Valeur, numero);
  std::string type;
  double jours = 0;
  if (a.Nom == "source" || a.Nom == "anciennes") return TexteEtDate(a.Valeur, type, jours);
  if (a.Nom == "rapport" || a.Nom == "lirerapport" || a.Nom == "supprimerrapport" || a.Nom == "nomprofesseurs")
    return !a.Valeur.empty();
  return a.Nom == "empreinte" && a.Valeur.empty() && texte.find('=') == std::string::npos;
}

void DeclarerAppelsPlanning() {
  DeclarerProxyGenerique<IServiceArchivage>();
  DeclarerProxyGenerique<IServiceSauvegarde>();
  DeclarerProxyGenerique<IServiceParametresNotation>();
  DeclarerProxyGenerique<IServiceEssaiServeur>();
  DeclarerProxyGenerique<IServiceRapportDImport>();
  DeclarerProxyGenerique<IServiceSourceImportAuto>();
  DeclarerProxyGenerique<IServiceFichierParametreUtilisateur>();
  DeclarerProxyGenerique<IServiceRessource>();
}

namespace {

// A generic call fitted to the served interfaces: its service, method and argument values.
struct TAppelPrepare {
  TRef<IProxyServiceInvocable> Proxy;
  TInfoMethodeServiceInvocable* Methode = nullptr;
  int32_t Indice = -1;
  std::unique_ptr<TAppelServiceInvocable> Appel;
};

TAppelPrepare Preparer(TListeProxiesServicesInvocables& liste, const std::string& texte,
                       const TCopieBaseClientEssai* copie) {
  TAppelGenerique generique;
  std::string erreur;
  if (!DecouperAppelGenerique(texte, generique, erreur)) throw Exception(erreur);
  // The copy's own services declared the article parameters of every interface (BaseClientEssai.h).
  if (!copie || !copie->Base()) throw Exception("cet appel demande la copie de la base (--base, --copie-base)");
  TAppelPrepare p;
  TRef<IInfoServiceInvocable> info;
  for (const TRef<IProxyServiceInvocable>& proxy : liste.TableauProxies(-1))
    if (TRef<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(proxy.get()))
      if (TRef<IInfoServiceInvocable> i = avec->GetInfoServiceInvocable(); i && i->GetNom() == generique.Interface) {
        p.Proxy = proxy;
        info = i;
      }
  if (!info) throw Exception("interface inconnue ou non servie : " + generique.Interface);
  p.Indice = IndiceMethode(*info, generique.Methode);
  if (p.Indice < 0) throw Exception("méthode inconnue : " + generique.Interface + "." + generique.Methode);
  p.Methode = info->GetInfoMethodeDIndice(p.Indice);
  p.Appel = std::make_unique<TAppelServiceInvocable>(*p.Methode);
  LireArgumentsAppel(*p.Methode, generique.Arguments, *p.Appel);
  return p;
}

}  // namespace

bool FaireAppelPlanning(TListeProxiesServicesInvocables& liste, const std::string& texte,
                        const TCopieBaseClientEssai* copie) {
  TAppelPrepare generique;
  if (EstAppelGenerique(SansSimulation(texte))) {
    try {
      generique = Preparer(liste, SansSimulation(texte), copie);
    } catch (const std::exception& e) {
      std::printf("APPEL %s invalide texte=\"%s\"\n", texte.c_str(), e.what());
      std::fflush(stdout);
      return false;
    }
  }
  const TAppel a = Decouper(texte);
  IContexteSerialisation* contexte = copie ? copie->Contexte() : nullptr;
  // A report named by its label: its number in the copy (0 when absent).
  const auto rapport = [copie](const std::string& libelle) {
    TBaseXiZK* base = copie ? copie->Base() : nullptr;
    if (base)
      for (uint32_t n : base->XiRapportDImport->Numeros())
        if (base->XiRapportDImport->Contenu(n)->Libelle == libelle) return n;
    return 0u;
  };
  std::string valeur;
  // The annex data and the copy's context of this call only, on the invoker of the service's proxy.
  TRef<TNetInvocateurService> invocateur;
  auto annexes = [&](const TGUID& service) {
    if ((!a.Simulation && !contexte) || !liste.ProxyRecense(service)) return;
    invocateur = TRef<TNetInvocateurService>(
        dynamic_cast<TNetInvocateurService*>(liste.GetProxy(service)->GetInvocateurService().get()));
    if (!invocateur) throw Exception("invocateur distant absent");
    if (contexte) invocateur->SetContexteSerialisation(contexte, false);
    if (a.Simulation)
      invocateur->SetFournisseurAnnexes([] {
        const std::string simulation = "SIMULATION";
        return TypeOctets(simulation.begin(), simulation.end());
      });
  };
  try {
    int32_t n = 0;
    uint32_t numero = 0;
    std::string nom;
    double jours = 0;
    if (generique.Appel) {
      const TGUID service = generique.Proxy->GetGuidService();
      annexes(service);
      TRef<IInvocateurService> distant = generique.Proxy->GetInvocateurService();
      if (!distant) throw Exception("invocateur distant absent");
      distant->InvoquerService(service, generique.Indice, generique.Appel->Pile(), false);
      valeur = TexteSortiesAppel(*generique.Methode, *generique.Appel);
    } else if (a.Nom == "archivage") {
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
    } else if (a.Nom == "rapport") {
      annexes(IServiceRapportDImport::IID);
      const std::string document = "<rapport>" + a.Valeur + "</rapport>";
      std::ignore = Service<IServiceRapportDImport>(liste)->Creer(
          a.Valeur, TDateTime(46000.0), 1, std::vector<uint8_t>(document.begin(), document.end()), 1, numero);
      valeur = " " + std::to_string(numero);
    } else if (a.Nom == "lirerapport") {
      annexes(IServiceRapportDImport::IID);
      std::vector<uint8_t> document;
      Service<IServiceRapportDImport>(liste)->RecupererStreamFichier(rapport(a.Valeur), document);
      valeur = " " + std::string(document.begin(), document.end());
    } else if (a.Nom == "supprimerrapport") {
      annexes(IServiceRapportDImport::IID);
      valeur = TexteResultat(Service<IServiceRapportDImport>(liste)->Supprimer(rapport(a.Valeur)).get());
    } else if (a.Nom == "source" && TexteEtDate(a.Valeur, nom, jours)) {
      annexes(IServiceSourceImportAuto::IID);
      std::ignore = Service<IServiceSourceImportAuto>(liste)->Creer(nom, TDateTime(jours), true, 3, "", "/imports",
                                                                    nom + ".csv", TDateTime(jours), 1, numero);
      valeur = " " + std::to_string(numero);
    } else if (a.Nom == "anciennes" && TexteEtDate(a.Valeur, nom, jours)) {
      annexes(IServiceSourceImportAuto::IID);
      valeur = TexteResultat(Service<IServiceSourceImportAuto>(liste)->SupprimerAnciennes(nom, TDateTime(jours)).get());
    } else if (a.Nom == "nomprofesseurs") {
      // Every teacher of the copy, in number order; stopped and undone at the first refusal.
      std::vector<uint32_t> professeurs;
      if (TBaseXiZK* base = copie ? copie->Base() : nullptr)
        for (uint32_t p : base->XiRessource->Numeros())
          if (base->XiRessource->Contenu(p)->Genre == Professeur) professeurs.push_back(p);
      annexes(IServiceRessource::IID);
      valeur = TexteResultat(
          Service<IServiceRessource>(liste)->ModifierNomTableau(professeurs, a.Valeur, OOT_AnnulerSiErreur).get());
    } else if (a.Nom == "fichierutilisateur" && Cardinal(a.Valeur, numero)) {
      annexes(IServiceFichierParametreUtilisateur::IID);
      bool connecte = false, inexistant = false;
      std::ignore = Service<IServiceFichierParametreUtilisateur>(liste)->SupprimerFichierParametreUtilisateur(
          numero, 4, connecte, inexistant);
      valeur = " connecte=" + std::to_string(connecte) + " inexistant=" + std::to_string(inexistant);
    } else {
      throw Exception("appel inconnu");
    }
    std::printf("APPEL %s ok%s\n", texte.c_str(), valeur.c_str());
  } catch (const EResultat& e) {
    std::printf(
        "APPEL %s refus%s\n", texte.c_str(),
        e.Resultat() ? TexteResultat(e.Resultat().get()).c_str() : (" classe= texte=\"" + e.Message() + "\"").c_str());
  } catch (const std::exception& e) {
    std::printf("APPEL %s erreur texte=\"%s\"\n", texte.c_str(), e.what());
  }
  if (invocateur) {
    invocateur->SetFournisseurAnnexes(nullptr);
    invocateur->SetContexteSerialisation(nullptr, false);
  }
  std::fflush(stdout);
  return true;
}

int FaireAppelsPlanning(IInterlocuteur* serveur, const std::vector<std::string>& appels,
                        const TCopieBaseClientEssai* copie) {
  TListeProxiesServicesInvocables liste;
  try {
    TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>())
        ->RemplirProxiesDistants(&liste, serveur, 0, kClientPlanning, nullptr);
  } catch (const std::exception& e) {
    std::printf("APPEL proxies erreur texte=\"%s\"\n", e.what());
    std::fflush(stdout);
    return 1;
  }
  int code = 0;
  for (const std::string& texte : appels)
    if (!FaireAppelPlanning(liste, texte, copie)) code = 1;
  return code;
}

}  // namespace korvo
