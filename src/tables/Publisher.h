// Publish/subscribe on a tree of name paths (TPublisher, TNoeudEvenement): a callback subscribed on a path receives
// every event published on that path or below it; the standard publisher of bases (TPublisherStd) with the "API"
// paths, the blocking and display inhibition counters and the decoding of received paths; the operation names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Methode.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

enum TypeOperation : int32_t {
  cNotifGenerique = 0,
  cNotifAvantCreation = 1,
  cNotifApresCreation = 2,
  cNotifAvantModification = 3,
  cNotifApresModification = 4,
  cNotifAvantSuppression = 5,
  cNotifApresSuppression = 6
};
enum TypeOperationOuverture : int32_t {
  cNotifAvantOuverture = 0,
  cNotifApresOuverture = 1,
  cNotifAvantFermeture = 2,
  cNotifApresFermeture = 3
};
// "NotifGenerique", "AvantCreation", ... as they appear in paths.
std::string_view NomOperation(TypeOperation operation);

class TPublisher;
using TypeCheminEvenement = std::vector<std::string>;
// A callback receives the publisher, the parts of the published path from its node's level on, and the argument.
using TypeCallbackNotification = TMethode<void(TPublisher*, const TypeCheminEvenement&, void*)>;

class TNoeudEvenement : public TObjet {
  KORVO_CLASSE(TNoeudEvenement, TObjet)
 public:
  TNoeudEvenement(TNoeudEvenement* parent, std::string contenu);
  // Length << 24 plus the codes of the last three characters (weights 1, 256, 65536).
  static int32_t Hash(std::string_view partie);
  TNoeudEvenement* Enfant(std::string_view partie) const;

  std::string FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  int32_t FNiveau;
  int32_t FHashContenu;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;
};

// A path is given with its high index (the last part used: haut = number of parts - 1); the forms without it use
// the whole path.
class TPublisher : public TObjet {
  KORVO_CLASSE(TPublisher, TObjet)
 public:
  TPublisher();
  ~TPublisher() override;
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;

  // False when that callback is already on that node.
  bool Abonner(const TypeCheminEvenement& chemin, int32_t haut, const TypeCallbackNotification& rappel);
  bool Abonner(const TypeCheminEvenement& chemin, const TypeCallbackNotification& rappel) {
    return Abonner(chemin, Haut(chemin), rappel);
  }
  bool AbonnerATout(const TypeCallbackNotification& rappel) { return Abonner({}, -1, rappel); }
  // Removes the callback from the node of exactly that path; false when it was not there.
  bool Desabonner(const TypeCheminEvenement& chemin, int32_t haut, const TypeCallbackNotification& rappel);
  bool Desabonner(const TypeCheminEvenement& chemin, const TypeCallbackNotification& rappel) {
    return Desabonner(chemin, Haut(chemin), rappel);
  }
  bool AbonnerOuDesabonner(bool abonner, const TypeCheminEvenement& chemin, int32_t haut,
                           const TypeCallbackNotification& rappel) {
    return abonner ? Abonner(chemin, haut, rappel) : Desabonner(chemin, haut, rappel);
  }
  // Calls the callbacks of the deepest existing node of the path, then of each node above it up to the root, each
  // in subscription order; a deactivated node on the way stops it all.
  void Notifier(const TypeCheminEvenement& chemin, int32_t haut, void* argument);
  void Notifier(const TypeCheminEvenement& chemin, void* argument = nullptr) {
    Notifier(chemin, Haut(chemin), argument);
  }
  // Deactivations nest: each deactivation needs its activation.
  void ActivationEvenement(const TypeCheminEvenement& chemin, int32_t haut, bool activer);
  void ActivationEvenement(const TypeCheminEvenement& chemin, bool activer) {
    ActivationEvenement(chemin, Haut(chemin), activer);
  }
  void ViderAbonnes();
  const TNoeudEvenement& Racine() const { return *FRacine; }

  static int32_t Haut(const TypeCheminEvenement& chemin) { return static_cast<int32_t>(chemin.size()) - 1; }

 private:
  TNoeudEvenement* Trouver(TNoeudEvenement* noeud, const TypeCheminEvenement& chemin, int32_t haut,
                           bool pourActivation) const;
  TNoeudEvenement* TrouverOuCreer(const TypeCheminEvenement& chemin, int32_t haut);
  void Elaguer(TNoeudEvenement* noeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
};

class TPublisherStd : public TPublisher {
  KORVO_CLASSE(TPublisherStd, TPublisher)
 public:
  // True suppresses the API notifications.
  virtual bool EstBloque() = 0;
  virtual void InhiberEvenementsBase();
  virtual void DesinhiberEvenementsBase();

  // ["API", object], then the operation's name when the operation or the number is not 0, then the number.
  static TypeCheminEvenement EvenementApi(std::string_view objet, TypeOperation operation, uint32_t numero);
  static TypeCheminEvenement EvenementApi(const TypeCheminEvenement& parties);
  void NotifierApi(std::string_view objet, TypeOperation operation, void* argument, uint32_t numero);
  // Nested; the first publishes ["MONO", "ON"], the release back to 0 ["MONO", "OFF"]; nothing while blocked.
  void BloquerApi();
  void DebloquerApi();
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }
  // Nested; the first deactivates ["API"], the last release reactivates it.
  void InhiberAffichage();
  void DesinhiberAffichage();

  // Decoding of received path parts; a missing part gives 0 or an empty name.
  static TypeOperation QuelleOperation(std::string_view nom);
  static uint32_t QuelArticle(std::string_view texte);
  static void OpEtArticle(const TypeCheminEvenement& parties, TypeOperation& operation, uint32_t& article);
  static void NetXiOpEtArticle(const TypeCheminEvenement& parties, std::string& classe, TypeOperation& operation,
                               uint32_t& article);
  static void OpEtParametre(const TypeCheminEvenement& parties, TypeOperation& operation, std::string& parametre);
  static uint32_t Article(const TypeCheminEvenement& parties);

 protected:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};

// The publisher of parameter-block changes: paths ["PARAMBASE", block class, operation, parameter].
class TPublisherParametresBase : public TPublisherStd {
  KORVO_CLASSE(TPublisherParametresBase, TPublisherStd)
 public:
  static TypeCheminEvenement CheminParametre(const TObjet* bloc, TypeOperation operation, std::string_view parametre);
  // Published without the blocking test of API events.
  void NotifierParametreBase(const TObjet* bloc, TypeOperation operation, void* argument, std::string_view parametre);
  bool GestionAbonnementParametreBase(bool abonner, const TObjet* bloc, TypeOperation operation,
                                      std::string_view parametre, const TypeCallbackNotification& rappel);
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;
};

}  // namespace korvo
