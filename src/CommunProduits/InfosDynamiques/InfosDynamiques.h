// The news feed: TInfosDynamiques (the parsed feed, the read marks and the cache file "CacheInfosDyn.xml"), the
// request document, the feed status of the user's session, and TThreadInfosDynamiques, the download on a worker.
// Threads: TInfosDynamiques and the cache file belong to the main thread; the worker only sends the request and
// parses the answer, then posts it to the main loop, where the answer is merged into the cache and the file replaced.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CommunProduits/InfosDynamiques/ClassesInternesInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

KORVO_RS(InfosDynamiques, XmlInvalide, "Xml reçu invalide");
KORVO_RS(InfosDynamiques, ErreurLectureCache, "Erreur Lecture Fichier XML Cache");
KORVO_RS(InfosDynamiques, RootInvalide, "root invalide");
KORVO_RS(InfosDynamiques, CleParDefaut,
         "Infos dynamiques : la clé d'accès du service est celle par défaut (réglage non renseigné)");

inline constexpr const char* NomFichierCacheInfosDyn = "CacheInfosDyn.xml";
inline constexpr const char* ValeurSessionInfosDynamiques = "Infos Dynamiques";

struct TypeDemandeInfosDynamiques {
  std::string Produit, Composant, IDLangue, PaysDistribution;
  bool Vs = false;
  TypeVersion Version;
};

// The settings of the service, set at start-up on the main thread.
struct TypeReglagesInfosDynamiques {
  static constexpr const char* CleAccesDefaut = "Qe7RtB2mXk9VpL4sWz8HdN3cYf6GjU1a";
  // The access key sent as "MagicKey"; the journal says when it is the default one.
  std::string CleAcces = CleAccesDefaut;
  // The largest answer read; a larger one ends the attempt.
  int64_t TailleReponseMaximum = int64_t{4} << 20;
};
TypeReglagesInfosDynamiques& ReglagesInfosDynamiques();

// The "Demande" document: Produit, Version, Composant, VS, ID_Langue, PaysDistribution, StyleSheetVersion,
// MagicKey, LastBuiltDate in this order.
std::string ConstruireDemandeInfos(const TypeDemandeInfosDynamiques& ADemande, const std::string& AVersionStyle,
                                   const std::string& ADateConstruction, const std::string& ACleAcces);

class TInfosDynamiques {
 public:
  // Bits of ChargerDepuisCache.
  static constexpr uint32_t ChargerMenus = 1;
  static constexpr uint32_t ChargerMessages = 2;
  // A cache file larger than this is unreadable.
  static constexpr int64_t TailleCacheMaximum = int64_t{32} << 20;

  explicit TInfosDynamiques(std::string ANomFichierCache);

  // Nothing when AXmlCache is set. With AFromFile and an existing file: the file, or on a failed read or a root
  // other than "cache_infosdyn" the file deleted, AXmlCache null and an exception. Otherwise a new empty cache.
  void GetXMLCache(std::unique_ptr<TDocumentXml>& AXmlCache, bool AFromFile);
  // The cache's root replaced by a new "cache_infosdyn" holding a copy of AFeed and then the read marks.
  void EcrireXML(TDocumentXml& AXmlDocument, const TNoeudXml& AFeed);
  void ChargerDepuisCache(const TDocumentXml& AXmlCache, uint32_t AQuoi);
  // The "users" element into MessagesLus (emptied first); only identifiers of AListe are kept when it is given.
  void ChargerMessagesLus(const TDocumentXml& AXmlCache, const std::vector<std::string>* AListe);
  static bool ConvertStrToEnsCibleInfosDyn(std::string_view AStrValue, TypeEnsCibleInfosDyn& ACible) {
    return korvo::ConvertStrToEnsCibleInfosDyn(AStrValue, ACible);
  }

  // The answer merged into the cache file: a cached stylesheet kept when the answer has none, marks of messages
  // gone pruned, the file replaced (temporary, fsync, rename). False, the file untouched, when it cannot be written.
  bool IntegrerReponse(const TDocumentXml& AReponse);
  // The stylesheet version and build stamp of the cache file (empty when none or unreadable).
  void LireEtatCache(std::string& AVersionStyle, std::string& ADateConstruction);

  // The session value "Infos Dynamiques": 0 off, 1 and 2 on; anything else reads 2 and is written 2.
  static int32_t LireStatut();
  static void EcrireStatut(int32_t AStatut);
  // "CacheInfosDyn.xml" in the shared data folder of this version (created); empty without application information.
  static std::string NomFichierCache();

  const std::string& FichierCache() const { return FNomFichierCache; }
  TFeuilleDeStyle& FeuilleDeStyle() { return FFeuilleDeStyle; }
  TMessagesRSS& Messages() { return FMessages; }
  TMenusRSS& Menus() { return FMenus; }
  TUsersMessagesLus& MessagesLus() { return FMessagesLus; }

 private:
  std::string FNomFichierCache;
  TUsersMessagesLus FMessagesLus;
  TFeuilleDeStyle FFeuilleDeStyle;
  TMessagesRSS FMessages;
  TMenusRSS FMenus;
};

// How a download ended, as the main loop sees it.
struct TResultatInfosDynamiques {
  bool Integre = false;  // the cache file was rewritten
  std::string Erreur;    // the reason when it was not (empty for an empty answer)
};

// The download: started and destroyed on the main thread. The worker sends the request and parses the answer; the
// result is posted to the main loop, merged into the cache there, and AFin is called. Destroying the object
// interrupts the transfer, joins the worker and drops a result not yet merged.
class TThreadInfosDynamiques {
 public:
  using TFin = std::function<void(const TResultatInfosDynamiques&)>;
  // An empty AUrl is the maker's endpoint.
  TThreadInfosDynamiques(TypeDemandeInfosDynamiques AInfosDemande, std::string ANomFichierCache, std::string AUrl);
  ~TThreadInfosDynamiques();
  TThreadInfosDynamiques(const TThreadInfosDynamiques&) = delete;
  TThreadInfosDynamiques& operator=(const TThreadInfosDynamiques&) = delete;

  // Main thread; once. Reads the cache's state, builds the request and starts the worker. AFin may destroy this
  // object.
  void Demarrer(TFin AFin);
  // True from Demarrer until AFin has run (or the result was dropped).
  bool EnCours() const { return FEnCours; }
  // The object destroyed; a convenience of the component's shutdown.
  static void TermineEtFree(std::unique_ptr<TThreadInfosDynamiques>& AThread) { AThread.reset(); }

 private:
  struct TEtat;
  TypeDemandeInfosDynamiques FDemandeInfosDynamiques;
  std::string FNomFichierCache, FUrl;
  std::shared_ptr<TEtat> FEtat;
  std::thread FThread;
  bool FEnCours = false;
};

}  // namespace korvo
