#include "CommunProduits/InfosDynamiques/InfosDynamiques.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

namespace fs = std::filesystem;

TypeReglagesInfosDynamiques& ReglagesInfosDynamiques() {
  static TypeReglagesInfosDynamiques r;
  return r;
}

std::string ConstruireDemandeInfos(const TypeDemandeInfosDynamiques& ADemande, const std::string& AVersionStyle,
                                   const std::string& ADateConstruction, const std::string& ACleAcces) {
  TDocumentXml document;
  document.SetDeclaration(true, "UTF-8");
  TNoeudXml racine = document.CreerElement("Demande");
  document.SetRacine(racine);
  const std::pair<const char*, std::string> enfants[] = {
      {"Produit", ADemande.Produit},        {"Version", ADemande.Version.EnChaine(".")},
      {"Composant", ADemande.Composant},    {"VS", ADemande.Vs ? "1" : "0"},
      {"ID_Langue", ADemande.IDLangue},     {"PaysDistribution", ADemande.PaysDistribution},
      {"StyleSheetVersion", AVersionStyle}, {"MagicKey", ACleAcces},
      {"LastBuiltDate", ADateConstruction},
  };
  for (const auto& [nom, texte] : enfants) racine.AjouterEnfant(document.CreerElement(nom)).SetTexte(texte);
  return document.Xml();
}

TInfosDynamiques::TInfosDynamiques(std::string ANomFichierCache) : FNomFichierCache(std::move(ANomFichierCache)) {}

void TInfosDynamiques::GetXMLCache(std::unique_ptr<TDocumentXml>& AXmlCache, bool AFromFile) {
  if (AXmlCache) return;
  std::error_code ec;
  if (AFromFile && !FNomFichierCache.empty() && fs::exists(FNomFichierCache, ec)) {
    const char* erreur = nullptr;
    try {
      const auto taille = fs::file_size(FNomFichierCache, ec);
      if (ec || taille > static_cast<uintmax_t>(TailleCacheMaximum)) throw EXmlErreur("taille");
      AXmlCache = TDocumentXml::ChargerFichier(FNomFichierCache);
      if (!AXmlCache->Racine() || AXmlCache->Racine().Nom() != "cache_infosdyn") erreur = "root";
    } catch (const Exception&) {
      erreur = "lecture";
    }
    if (erreur) {
      AXmlCache.reset();
      fs::remove(FNomFichierCache, ec);
      throw Exception(std::string_view(erreur) == "root" ? InfosDynamiques_RS_RootInvalide
                                                         : InfosDynamiques_RS_ErreurLectureCache);
    }
    return;
  }
  AXmlCache = std::make_unique<TDocumentXml>();
  AXmlCache->SetDeclaration(true, "UTF-8");
  AXmlCache->SetRacine(AXmlCache->CreerElement("cache_infosdyn"));
}

void TInfosDynamiques::EcrireXML(TDocumentXml& AXmlDocument, const TNoeudXml& AFeed) {
  TNoeudXml racine = AXmlDocument.CreerElement("cache_infosdyn");
  AXmlDocument.SetRacine(racine);
  racine.AjouterEnfant(AXmlDocument.Importer(AFeed, true));
  FMessagesLus.EcrireXML(racine);
}

void TInfosDynamiques::ChargerDepuisCache(const TDocumentXml& AXmlCache, uint32_t AQuoi) {
  const TNoeudXml document = AXmlCache.Noeud();
  if (AQuoi & ChargerMessages) {
    if (TNoeudXml style = document.SelectionnerUn("/cache_infosdyn/InfosDynamiques/channel/style"))
      FFeuilleDeStyle.LoadFromXML(style);
    if (TNoeudXml canal = document.SelectionnerUn("/cache_infosdyn/InfosDynamiques/channel"))
      FMessages.LoadFromXML(canal);
  }
  if (AQuoi & ChargerMenus)
    if (TNoeudXml menus = document.SelectionnerUn("/cache_infosdyn/InfosDynamiques/menus")) FMenus.LoadFromXML(menus);
}

void TInfosDynamiques::ChargerMessagesLus(const TDocumentXml& AXmlCache, const std::vector<std::string>* AListe) {
  FMessagesLus.Vider();
  if (TNoeudXml users = AXmlCache.Noeud().SelectionnerUn("/cache_infosdyn/users"))
    FMessagesLus.LoadFromXML(users, AListe);
}

void TInfosDynamiques::LireEtatCache(std::string& AVersionStyle, std::string& ADateConstruction) {
  AVersionStyle.clear();
  ADateConstruction.clear();
  std::error_code ec;
  if (FNomFichierCache.empty() || !fs::exists(FNomFichierCache, ec)) return;
  std::unique_ptr<TDocumentXml> cache;
  try {
    GetXMLCache(cache, true);
  } catch (const Exception&) {
    return;
  }
  const TNoeudXml d = cache->Noeud();
  if (TNoeudXml v = d.SelectionnerUn("/cache_infosdyn/InfosDynamiques/channel/style/@version"))
    AVersionStyle = v.Valeur();
  if (TNoeudXml t = d.SelectionnerUn("/cache_infosdyn/InfosDynamiques/LastBuiltDate")) ADateConstruction = t.Texte();
}

bool TInfosDynamiques::IntegrerReponse(const TDocumentXml& AReponse) {
  const TNoeudXml feed = AReponse.Racine();
  if (!feed || feed.Nom() != "InfosDynamiques") return false;
  std::unique_ptr<TDocumentXml> cache;
  std::error_code ec;
  const bool existait = !FNomFichierCache.empty() && fs::exists(FNomFichierCache, ec);
  bool charge = false;
  if (existait) {
    try {
      GetXMLCache(cache, true);
      charge = true;
    } catch (const Exception&) {
    }
  }
  TNoeudXml styleCache;
  if (charge) {
    TNoeudXml style = cache->Noeud().SelectionnerUn("/cache_infosdyn/InfosDynamiques/channel/style");
    if (style && !style.Attribut("version").value_or("").empty()) styleCache = cache->Importer(style, true);
  }
  std::vector<std::string> identifiants;
  for (const TNoeudXml& guid : AReponse.Noeud().Selectionner("/InfosDynamiques/channel/item/guid"))
    identifiants.push_back(guid.Texte());
  if (charge)
    ChargerMessagesLus(*cache, &identifiants);
  else
    FMessagesLus.Vider();
  GetXMLCache(cache, false);
  EcrireXML(*cache, feed);
  if (styleCache) {
    TNoeudXml canal = cache->Noeud().SelectionnerUn("/cache_infosdyn/InfosDynamiques/channel");
    if (canal && !canal.SelectionnerUn("style")) canal.AjouterEnfant(styleCache);
  }
  cache->SetDeclaration(true, "UTF-8");
  return cache->Sauver(FNomFichierCache);
}

int32_t TInfosDynamiques::LireStatut() {
  const std::string texte = LireValeurSession(ValeurSessionInfosDynamiques);
  int32_t v = 0;
  auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (texte.empty() || r.ec != std::errc() || r.ptr != texte.data() + texte.size() || v < 0 || v > 2) return 2;
  return v;
}

void TInfosDynamiques::EcrireStatut(int32_t AStatut) {
  if (AStatut < 0 || AStatut > 2) AStatut = 2;
  EcrireValeurSession(ValeurSessionInfosDynamiques, std::to_string(AStatut));
}

std::string TInfosDynamiques::NomFichierCache() {
  TRef<IInformationApplication> info = GetInformationApplication();
  if (!info) return {};
  return info->GetRepertoire(RacineDonneesCommunes, 4, OptionRepertoireCreer, NomFichierCacheInfosDyn);
}

namespace {

// The worker's waiter: the transfer is waited for on the worker; Interrompre ends it.
class TAttenteTravailleur : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
  KORVO_CLASSE(TAttenteTravailleur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
 public:
  TAttenteTravailleur() : TObjetInterfacable(true) {}
  void BloquerFenetres(bool) override {}
  void Attendre() override {
    std::unique_lock verrou(FVerrou);
    if (FInterrompu) throw EAbort("Le traitement a été interrompu.");
    FSignal.wait_for(verrou, std::chrono::milliseconds(20), [this] { return FReveille || FInterrompu; });
    FReveille = false;
    if (FInterrompu) throw EAbort("Le traitement a été interrompu.");
  }
  void Reveiller() override {
    {
      std::lock_guard verrou(FVerrou);
      FReveille = true;
    }
    FSignal.notify_all();
  }
  void Interrompre() override {
    {
      std::lock_guard verrou(FVerrou);
      FInterrompu = true;
    }
    FSignal.notify_all();
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FSignal;
  bool FReveille = false;
  bool FInterrompu = false;
};

std::string TexteException(const std::exception& e) {
  if (const auto* k = dynamic_cast<const Exception*>(&e)) return k->Message();
  return e.what();
}

}  // namespace

struct TThreadInfosDynamiques::TEtat {
  TRef<TAttenteTravailleur> Attente = CreerRef<TAttenteTravailleur>();
  // Main thread only: set when the object is destroyed, so that a result posted later is dropped.
  bool Abandonne = false;
};

TThreadInfosDynamiques::TThreadInfosDynamiques(TypeDemandeInfosDynamiques AInfosDemande, std::string ANomFichierCache,
                                               std::string AUrl)
    : FDemandeInfosDynamiques(std::move(AInfosDemande)),
      FNomFichierCache(std::move(ANomFichierCache)),
      FUrl(std::move(AUrl)),
      FEtat(std::make_shared<TEtat>()) {}

TThreadInfosDynamiques::~TThreadInfosDynamiques() {
  FEtat->Abandonne = true;
  FEtat->Attente->Interrompre();
  if (FThread.joinable()) FThread.join();
}

void TThreadInfosDynamiques::Demarrer(TFin AFin) {
  if (FThread.joinable()) return;
  std::string versionStyle, dateConstruction;
  TInfosDynamiques(FNomFichierCache).LireEtatCache(versionStyle, dateConstruction);
  const TypeReglagesInfosDynamiques& reglages = ReglagesInfosDynamiques();
  if (reglages.CleAcces == TypeReglagesInfosDynamiques::CleAccesDefaut) {
    try {
      if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->EcrireEvenement("Internet", LireChaine(I_JournalEvenements_RS_PrioriteWarning),
                                  LireChaine(InfosDynamiques_RS_CleParDefaut), {}, 1);
    } catch (...) {
    }
  }
  std::string demande =
      ConstruireDemandeInfos(FDemandeInfosDynamiques, versionStyle, dateConstruction, reglages.CleAcces);
  FEnCours = true;
  auto etat = FEtat;
  FThread = std::thread([this, etat, demande = std::move(demande), url = FUrl, taille = reglages.TailleReponseMaximum,
                         fin = std::move(AFin)]() mutable {
    std::shared_ptr<TDocumentXml> reponse;
    std::string erreur;
    try {
      auto proxy = GetInfosDynamiquesPortType(false, url, TRef<IAttenteRetourAsynchrone>(etat->Attente.get()), taille);
      const std::string texte = proxy->DemanderInfosDynamiques(TDemandeInfos{demande}).Reponse;
      if (!texte.empty()) {
        try {
          reponse = TDocumentXml::Charger(texte);
        } catch (const EXmlErreur&) {
          erreur = LireChaine(InfosDynamiques_RS_XmlInvalide);
        }
        if (reponse && (!reponse->Racine() || reponse->Racine().Nom() != "InfosDynamiques")) {
          reponse.reset();
          erreur = LireChaine(InfosDynamiques_RS_XmlInvalide);
        }
      }
    } catch (const std::exception& e) {
      erreur = TexteException(e);
    }
    // Only the main loop touches this object, and only while it has not been abandoned.
    plateforme::TBoucleEvenements::Principale().Poster(
        [this, etat, reponse = std::move(reponse), erreur = std::move(erreur), fin = std::move(fin)] {
          if (etat->Abandonne) return;
          TResultatInfosDynamiques resultat;
          resultat.Erreur = erreur;
          if (reponse) {
            try {
              resultat.Integre = TInfosDynamiques(FNomFichierCache).IntegrerReponse(*reponse);
            } catch (const std::exception& e) {
              resultat.Erreur = TexteException(e);
            }
          }
          FEnCours = false;
          if (fin) fin(resultat);
        });
  });
}

}  // namespace korvo
