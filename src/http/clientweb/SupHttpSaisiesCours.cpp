#include "http/clientweb/SupHttpSaisiesCours.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/AccesServicesZK.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"

namespace korvo {

namespace {

// Placement refusals: occupied (locked, softly locked, protected) and saturated groups always; without the right to
// force, the red diagnoses too.
constexpr uint32_t kDiagnosticsOccupe = 0x3E;
constexpr uint32_t kDiagnosticsRouges = 0xFCC17E;

// The change kinds of a course.
enum : uint8_t { kRessources = 1, kDureeParLeHaut = 2, kDuree = 4, kPlace = 8, kMemo = 16 };

constexpr TypeListeGenreRessource kTousGenres = 0xFF;

// The resource elements of an item, with their genre.
struct TElementRessource {
  const char* Nom;
  TypeHttpRessourceInternet Genre;
};
constexpr TElementRessource kRessourcesSansSalle[] = {{"Enseignant", RessourceInternetEnseignants},
                                                      {"Groupe", RessourceInternetGroupe},
                                                      {"Promotion", RessourceInternetDiplomes},
                                                      {"TD", RessourceInternetTD},
                                                      {"Option", RessourceInternetOption}};
constexpr TElementRessource kSalles = {"Salle", RessourceInternetSalles};

bool EspaceEnseignants(TypeHttpEspace AEspace) {
  return AEspace == HttpEspace_Enseignants || AEspace == HttpMobile_Enseignants;
}

// One "Cours" item of an entry.
class TItemCours {
 public:
  TItemCours(TBaseXiZK& ABase, TXmlDonnee& AXml, TParametresHttpSaisie& AParametres, TNoeudXml ANoeud, uint8_t ADroits)
      : b(ABase), FXml(AXml), P(AParametres), FNoeud(ANoeud), FDroits(ADroits), FServiceCours(ServiceCours(ABase)) {
    FEstProf = P.GenreUtilisateur == RessourceInternetEnseignants;
    FEstAdministratif = P.GenreUtilisateur == RessourceInternetAdministratifs;
  }

  void Traiter() {
    const std::optional<std::string> e = FNoeud.Attribut("E");
    Critique(e.has_value());
    const TypeXmlEtatNoeud etat = TXmlUtilitaireXi::GetEtat(FNoeud);
    switch (etat) {
      case XmlEtatNoeud_Creation:
        if (!(FDroits & THttpSaisieCours::DroitCreation))
          Refuser(THttpSaisieCours::MessageNonAutorise, SaisieCours_RS_CreationNonAutorisee);
        Absorber([&] { Creer(); });
        break;
      case XmlEtatNoeud_Modification:
        if (!(FDroits & (THttpSaisieCours::DroitModification | THttpSaisieCours::DroitModificationSalles)))
          Refuser(THttpSaisieCours::MessageNonAutorise, SaisieCours_RS_ModificationNonAutorisee);
        Absorber([&] { Modifier(); });
        break;
      case XmlEtatNoeud_Suppression:
        if (!(FDroits & THttpSaisieCours::DroitSuppression))
          Refuser(THttpSaisieCours::MessageNonAutorise, SaisieCours_RS_SuppressionNonAutorisee);
        Supprimer();
        break;
      default:
        Critique(Convertisseur(b.XiCours).GetNumeroNoeud(FNoeud, {}, FCours));
        break;
    }
    const TypeDomaine domaine = LireDomaine("DomainePlacement");
    TNoeudXml courant;
    for (TNoeudXml d = TXmlUtilitaire::GetFirst(courant, FNoeud, "Demande"); d;
         d = TXmlUtilitaire::GetNext(courant, FNoeud, "Demande")) {
      try {
        TraiterDemande(d, domaine);
      } catch (const EAnnulationSaisieHttp& a) {
        JournaliserEchec("Application", "Saisie web d'une demande de réservation", a.Message(),
                         TGraviteEchec::Avertissement);
        P.TraiterException(a);
      }
    }
    // Courses have no label: the reference holds "N" alone; each item replaces the previous one.
    if (etat != XmlEtatNoeud_Suppression && FCours != 0 && b.XiCours->ArticleExiste(FCours))
      (*P.JSONReponse())["Cours"] = std::move(*Convertisseur(b.XiCours).ArticleToJSON(FCours));
  }

 private:
  // ---- Reading ----
  static void Critique(bool ACondition, const TChaineRessource* AMessage = nullptr) {
    if (ACondition) return;
    EErreurCritiqueSaisieHttp::Declencher(AMessage ? LireChaine(*AMessage) : std::string("Erreur xml"));
  }
  [[noreturn]] void Refuser(int32_t ACode, const TChaineRessource& AMessage, std::string_view ALibelle = {}) {
    P.AjouterMessageErreur(ACode, ALibelle);
    EErreurSaisieHttp::Declencher(LireChaine(AMessage));
  }
  // A cancellation raised inside ends this course's work only (with its journal line).
  template <class F>
  void Absorber(F AWork) {
    try {
      AWork();
    } catch (const EAnnulationSaisieHttp& a) {
      JournaliserEchec("Application", "Saisie web d'un cours", a.Message(), TGraviteEchec::Avertissement);
      P.TraiterException(a);
    }
  }
  // Runs a service call: false when it raised or answered a failure (the data-entry exceptions go on).
  template <class F>
  static bool Appel(F AAppel) {
    try {
      TRef<IResultat> r = AAppel();
      return !(r && r->EstErreur());
    } catch (const EExceptionSaisieHttp&) {
      throw;
    } catch (const Exception& e) {
      JournaliserEchec("Application", "Saisie web d'un cours", e.Message(), TGraviteEchec::Avertissement);
      return false;
    }
  }
  template <class F>
  static bool AppelSimple(F AAppel) {
    return Appel([&]() -> TRef<IResultat> {
      AAppel();
      return {};
    });
  }

  TXmlUtilitaireXi& Convertisseur(const TXiClientServeur_* ATable) const {
    TXmlUtilitaireXi* c = FXml.ConvertisseurDeTable(ATable);
    Critique(c != nullptr);
    return *c;
  }
  // A required week set, without the locked weeks, not empty.
  TypeDomaine LireDomaine(std::string_view ANom, const TChaineRessource& AVide = SaisieCours_RS_DomaineVide) const {
    TypeDomaine d;
    Critique(TXmlUtilitaireProduit::GetDomaine(FNoeud, ANom, d));
    d = d - b.ParametresTemps->GetDomaineVerrouillage();
    Critique(!d.EstVide(), &AVide);
    return d;
  }
  // The resources of the elements of that name whose resource kind is the element's, in those states (any: 0).
  std::vector<uint32_t> Ressources(const TElementRessource& AElement, TypeXmlEtatsNoeud AEtats) const {
    std::vector<uint32_t> r;
    TXmlUtilitaireXi* c = FXml.Convertisseur(AElement.Genre);
    if (!c) return r;
    const TypeGenreRessource genre = THttpRessourceInternet::GenreRessourceInternetToGenreRessource(AElement.Genre);
    for (uint32_t n : c->GetListeNumeroNoeud(FNoeud, AElement.Nom, AEtats))
      if (b.XiRessource->GetGenre(n) == genre) r.push_back(n);
    return r;
  }
  std::vector<uint32_t> RessourcesDesElements(TypeXmlEtatsNoeud AEtats, bool AAvecAutres, bool AAvecSalles) const {
    std::vector<uint32_t> r;
    if (AAvecAutres)
      for (const TElementRessource& e : kRessourcesSansSalle)
        for (uint32_t n : Ressources(e, AEtats)) r.push_back(n);
    if (AAvecSalles)
      for (uint32_t n : Ressources(kSalles, AEtats)) r.push_back(n);
    return r;
  }
  bool ElementsRessourcesPresents(bool AAvecAutres, bool AAvecSalles) const {
    if (AAvecAutres)
      for (const TElementRessource& e : kRessourcesSansSalle)
        if (TXmlUtilitaire::Existe(FNoeud, e.Nom)) return true;
    return AAvecSalles && TXmlUtilitaire::Existe(FNoeud, kSalles.Nom);
  }
  // The single existing subject of "Matiere"; 0 otherwise.
  uint32_t MatiereUnique() const {
    TXmlUtilitaireXi* c = FXml.Convertisseur(RessourceInternetMatiere);
    if (!c) return 0;
    const std::vector<uint32_t> m = c->GetListeNumeroNoeud(FNoeud, "Matiere");
    return m.size() == 1 ? m.front() : 0;
  }
  uint32_t Prof() const { return FEstProf ? P.NumeroUtilisateur : 0; }
  // The user copy of the user: the administrative user's own, the teacher's attached copy; 0 when none exists.
  uint32_t CopieUtilisateur() const {
    uint32_t copie = 0;
    if (FEstAdministratif) copie = P.NumeroUtilisateur;
    if (FEstProf && b.XiRessource->ArticleExiste(P.NumeroUtilisateur))
      copie = b.XiRessource->Contenu(P.NumeroUtilisateur)->Proprietaire;
    return copie != 0 && b.XiCopieUtilisateur->ArticleExiste(copie) ? copie : 0;
  }
  TRef<INotifieurDebutFinOperationCours> Operation(TypeOperationUtilisateur AOperation) const {
    return FEstProf ? TOperationUtilisateur::SetOperation(AOperation, b, dmRessource, P.NumeroUtilisateur)
                    : TOperationUtilisateur::SetOperation(AOperation, b, dmUtilisateur, CopieUtilisateur());
  }
  bool RessourceDuCours(uint32_t ARessource, const TypeDomaine& ADomaine) const {
    for (uint32_t r : RequetesZK(b)->Cours->RessourcesDeCoursSurDomaine(FCours, ADomaine, kTousGenres))
      if (r == ARessource) return true;
    return false;
  }
  std::string Memo(uint32_t ACours) const {
    const TypeCours* c = b.XiCours->Contenu(ACours);
    if (!c || c->NumeroMemo == 0 || !b.XiMemoCours->ArticleExiste(c->NumeroMemo)) return {};
    return b.XiMemoCours->Contenu(c->NumeroMemo)->Texte;
  }
  // "EtatCours": 1 to 3, else 0 when absent or out of range.
  TypeEtatCours EtatCoursDemande() const {
    uint32_t e = 0;
    if (!TXmlUtilitaireProduit::GetCardinal(FNoeud, "EtatCours", e) || e < Impose || e > Pose) return EnEchec;
    return static_cast<TypeEtatCours>(e);
  }

  // ---- Creation ----
  void Creer() {
    const TypeDomaine domaine = LireDomaine("DomainePlacement");
    int32_t place = 0, duree = 0;
    Critique(TXmlUtilitaireProduit::GetInteger(FNoeud, "Place", place));
    Critique(TXmlUtilitaireProduit::GetInteger(FNoeud, "Duree", duree));
    std::string memo;
    TXmlUtilitaireProduit::GetString(FNoeud, "Memo", memo);
    TypeEtatCours etat = EtatCoursDemande();
    if (etat == EnEchec) etat = Pose;
    const uint32_t matiere = MatiereUnique();
    if (matiere == 0) EErreurSaisieHttp::Declencher(LireChaine(SaisieCours_RS_PasDeMatiere));
    TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursCreation);
    std::vector<uint32_t> ressources;
    TDomaineDynArray domaines;
    if (FEstProf) {
      ressources.push_back(P.NumeroUtilisateur);
      domaines.push_back(domaine);
    }
    const TypeOptionsOrdreCours option = ressources.empty() ? OptionOrdreCours(OOC_AutoriserCoursSansRessource) : 0;
    uint32_t cree = 0;
    if (!AppelSimple([&] {
          FServiceCours->Creer(matiere, duree, ressources, domaines, false, domaine, domaine, domaine.NombreSemaines(),
                               false, false, option, cree);
        }) ||
        cree == 0 || !b.XiCours->ArticleExiste(cree))
      Refuser(THttpSaisieCours::MessageCreation, SaisieCours_RS_CreationEchouee);
    FCours = cree;
    std::vector<uint32_t> ajoutees;
    for (uint32_t r : RessourcesDesElements(0, true, FDroits & THttpSaisieCours::DroitModificationSalles))
      if (r != Prof()) ajoutees.push_back(r);
    for (uint32_t r : ajoutees) AppelSimple([&] { FServiceCours->AjouterRessource(FCours, r, domaine, false); });
    for (uint32_t r : ajoutees)
      if (!RessourceDuCours(r, domaine))
        Refuser(THttpSaisieCours::MessageCreation, SaisieCours_RS_RessourcesManquantes);
    if (!memo.empty()) ModifierMemo(memo, domaine);
    // Placed before it is protected: the course service refuses to place a course protected for another copy than
    // the connected user's, and a teacher's entry runs under the web front end's connection.
    Placer(place, domaine, etat);
    if (!AppelSimple([&] { FServiceCours->ModifierProtection(FCours, AccesProtege, CopieUtilisateur()); }))
      Refuser(THttpSaisieCours::MessageCreation, SaisieCours_RS_ErreurProtection);
  }

  // ---- Change ----
  void Modifier() {
    const TypeDomaine domaine = LireDomaine("DomainePlacement");
    TypeDomaine affichage, origine;
    Critique(TXmlUtilitaireProduit::GetDomaine(FNoeud, "DomaineAffichage", affichage));
    Critique(TXmlUtilitaireProduit::GetDomaine(FNoeud, "DomaineOrigine", origine));
    origine = origine - b.ParametresTemps->GetDomaineVerrouillage();
    Critique(!origine.EstVide(), &SaisieCours_RS_DomaineOrigineVide);
    Critique(Convertisseur(b.XiCours).GetNumeroNoeud(FNoeud, {}, FCours), &SaisieCours_RS_CoursInexistant);
    VerifierUtilisateurSurCours(origine);
    const TypeCours c = *b.XiCours->Contenu(FCours);
    if (c.ParenteCours == CoursPere && !b.XiRelationParenteCours->ListeCoursFils(FCours).empty())
      Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ModificationPere);
    if (!EtatPlace(c.Etat) || c.Place >= b.ParametresTemps->GetPlacesParSemaine())
      Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ModificationNonPlace);

    const bool droitModif = FDroits & THttpSaisieCours::DroitModification;
    const bool droitSalles = FDroits & THttpSaisieCours::DroitModificationSalles;
    // The readers give 0 for a missing value: the course's own place and length stand then.
    int32_t place = c.Place, duree = c.Duree, lu = 0;
    if (TXmlUtilitaireProduit::GetInteger(FNoeud, "Place", lu)) place = lu;
    if (TXmlUtilitaireProduit::GetInteger(FNoeud, "Duree", lu)) duree = lu;
    std::string memo;
    const bool avecMemo = TXmlUtilitaireProduit::GetString(FNoeud, "Memo", memo);
    const uint32_t matiere = droitModif ? MatiereUnique() : 0;

    uint8_t genres = 0;
    if (matiere != 0 || ElementsRessourcesPresents(droitModif, droitSalles)) genres |= kRessources;
    if (place != c.Place || !(domaine == origine)) genres |= kPlace;
    if (avecMemo && memo != Memo(FCours)) genres |= kMemo;
    if (duree != c.Duree) {
      if (domaine == origine && c.Place + c.Duree == place + duree) {
        genres = static_cast<uint8_t>((genres & ~kPlace) | kDureeParLeHaut);
      } else {
        genres |= kDuree;
      }
    }
    VerifierProtection(c, genres);
    if (!droitModif) genres &= kRessources;
    if (droitModif) AppliquerEtatCours(c);
    if (genres == 0) return;

    switch (genres) {
      case kRessources: {
        TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursModification);
        ModifierRessources(matiere, domaine, droitModif, droitSalles);
        return;
      }
      case kDureeParLeHaut:
      case kDuree: {
        TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDuree);
        if (!ModifierDuree(duree, genres == kDureeParLeHaut, domaine))
          Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ErreurDuree);
        return;
      }
      case kPlace: {
        TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPlacement);
        Placer(place, domaine, c.Etat);
        return;
      }
      case kMemo:
        ModifierMemo(memo, domaine);
        return;
      default:
        break;
    }
    TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursModification);
    std::vector<uint32_t> dest;
    if (!Appel(
            [&] { return FServiceCours->DepositionnerTableau({FCours}, true, origine, 0, dest, OOT_AnnulerSiErreur); }))
      Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ErreurDeposition);
    Suivre(dest);
    if ((genres & (kDuree | kDureeParLeHaut)) && !ModifierDuree(duree, false, domaine))
      Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ErreurDepositionDuree);
    if (genres & kRessources) ModifierRessources(matiere, domaine, droitModif, droitSalles);
    if (genres & kMemo) ModifierMemo(memo, domaine);
    Placer(place, domaine, c.Etat);
  }

  // The course worked on becomes the first one a batch answered, when it answered one.
  void Suivre(const std::vector<uint32_t>& ADest) {
    for (uint32_t n : ADest)
      if (n != 0 && b.XiCours->ArticleExiste(n)) {
        FCours = n;
        return;
      }
  }

  // From the secretariat always; a teacher only among the course's resources over those weeks.
  void VerifierUtilisateurSurCours(const TypeDomaine& ADomaine) {
    if (P.GenreEspace == HttpEspace_Secretariat && FEstAdministratif) return;
    if (FEstProf && RessourceDuCours(P.NumeroUtilisateur, ADomaine)) return;
    Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_UtilisateurNonAutorise);
  }

  // A teacher on a course protected for another owner, and an administrative user on a course he may not change
  // for anything but its resources, are refused.
  void VerifierProtection(const TypeCours& ACours, uint8_t AGenres) {
    bool refuse = false;
    if (FEstProf) {
      refuse = ACours.Protection == AccesProtege && ACours.Proprietaire != CopieUtilisateur();
    } else if (FEstAdministratif) {
      refuse = AGenres != kRessources && CoursEstProtege(FCours);
    }
    if (refuse) Refuser(THttpSaisieCours::MessageNonAutorise, SaisieCours_RS_ModificationNonAutorisee);
  }

  // "EtatCours" given: the course locked (1), locked softly (2) or unlocked (3) when its state differs.
  void AppliquerEtatCours(const TypeCours& ACours) {
    const TypeEtatCours etat = EtatCoursDemande();
    if (etat == EnEchec || etat == ACours.Etat) return;
    const bool ok = Appel([&] {
      switch (etat) {
        case Impose:
          return FServiceCours->VerrouillerTableau({FCours}, OOT_AnnulerSiErreur);
        case TjsPose:
          return FServiceCours->VerrouillerJauneTableau({FCours}, OOT_AnnulerSiErreur);
        default:
          return FServiceCours->DeverrouillerTableau({FCours}, OOT_AnnulerSiErreur);
      }
    });
    if (!ok) Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ErreurVerrouillage);
  }

  void ModifierRessources(uint32_t AMatiere, const TypeDomaine& ADomaine, bool AAvecAutres, bool AAvecSalles) {
    if (AMatiere != 0) {
      std::vector<uint32_t> dest;
      if (!Appel([&] {
            return FServiceCours->ModifierMatiereTableau({FCours}, AMatiere, ADomaine, dest, OOT_AnnulerSiErreur);
          }))
        Refuser(THttpSaisieCours::MessageMatiere, SaisieCours_RS_ErreurMatiere);
      Suivre(dest);
    }
    for (uint32_t r : RessourcesDesElements(EtatsNoeud({XmlEtatNoeud_Creation}), AAvecAutres, AAvecSalles))
      if (!AppelSimple([&] { FServiceCours->AjouterRessource(FCours, r, ADomaine, false); }))
        Refuser(THttpSaisieCours::MessageRessource, SaisieCours_RS_ErreurRessource, b.XiRessource->Contenu(r)->Nom);
    for (uint32_t r : RessourcesDesElements(EtatsNoeud({XmlEtatNoeud_Suppression}), AAvecAutres, AAvecSalles))
      if (!AppelSimple([&] { FServiceCours->SoustraireRessource(FCours, r, ADomaine, ADomaine, false); }))
        Refuser(THttpSaisieCours::MessageRessource, SaisieCours_RS_ErreurRessource, b.XiRessource->Contenu(r)->Nom);
  }

  bool ModifierDuree(int32_t ADuree, bool AParLeHaut, const TypeDomaine& ADomaine) {
    std::vector<uint32_t> dest;
    const bool ok = Appel([&] {
      return FServiceCours->ModifierDureeTableau({FCours}, ADuree, AParLeHaut, true, ADomaine, dest,
                                                 OOT_AnnulerSiErreur);
    });
    if (ok) Suivre(dest);
    return ok;
  }

  void ModifierMemo(const std::string& AMemo, const TypeDomaine& ADomaine) {
    std::vector<uint32_t> dest;
    if (!Appel(
            [&] { return FServiceCours->ModifierMemoTableau({FCours}, AMemo, ADomaine, dest, OOT_AnnulerSiErreur); }))
      Refuser(THttpSaisieCours::MessageMemo, SaisieCours_RS_ErreurMemo);
    Suivre(dest);
  }

  // ---- Placement ----
  void Placer(int32_t APlace, const TypeDomaine& ADomaine, TypeEtatCours AEtat) {
    const TypeCours c = *b.XiCours->Contenu(FCours);
    if (!(c.DomaineCours == ADomaine)) {
      // Weeks of the course left out of the placement would split it in two: refused, no week is taken off the
      // course. New weeks join it first.
      if (!(c.DomaineCours - ADomaine).EstVide())
        Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ErreurDomaine);
      TypeParamModifExistenceCours modif;
      modif.DCAAjouter = ADomaine - c.DomaineCours;
      modif.DPAAjouter = ADomaine - c.DomainePotentiel;
      modif.NouvNbSeances = ADomaine.NombreSemaines();
      modif.LeVerrouillageEstActif = true;
      modif.PlaceFutur = APlace;
      modif.PeriodeAffichage = DomaineAnneeComplete;
      std::vector<uint32_t> dest;
      int32_t supprimes = 0;
      const bool ok = Appel([&] {
        return FServiceCours->ModifierDomainesTableau({FCours}, modif, false, 0, dest, supprimes, OOT_AnnulerSiErreur);
      });
      if (!ok || dest.size() != 1) Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ErreurDomaine);
      FCours = dest.front();
    }
    const uint32_t places = static_cast<uint32_t>(b.ParametresTemps->GetPlacesParSemaine());
    TDiagnostics diagnostics(b, places);
    TypeResultatEvaluationCours evaluation;
    EvaluerCours(b, FCours, ADomaine, nullptr, &diagnostics, false, true, false, true, TypeDomaine(),
                 PonderationsCalculateurParDefaut, evaluation);
    const TypeDiagnostics causes = diagnostics.DiagnosticsCoursParDomaine(APlace, ADomaine) +
                                   diagnostics.DiagnosticsCumulRessourcesParDomaine(APlace, ADomaine);
    if (causes.Bits & kDiagnosticsOccupe) Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_CoursOccupe);
    const bool forcer = FDroits & THttpSaisieCours::DroitForcerDiagnostics;
    if (!forcer && (causes.Bits & kDiagnosticsRouges))
      Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_CoursOccupeRouge);
    uint32_t dest = 0, hors = 0;
    const bool ok = AppelSimple([&] {
      FServiceCours->ModifierPlace(FCours, dest, hors, APlace, EtatPlace(AEtat) ? AEtat : Pose, ADomaine, true, forcer,
                                   false, true, ADomaine, TypeDomaine(), false);
    });
    if (!ok || dest == 0 || !b.XiCours->ArticleExiste(dest))
      Refuser(THttpSaisieCours::MessagePlacement, SaisieCours_RS_ErreurPlacer);
    FCours = dest;
  }

  // ---- Deletion ----
  void Supprimer() {
    Critique(Convertisseur(b.XiCours).GetNumeroNoeud(FNoeud, {}, FCours));
    Critique(b.XiCours->ArticleExiste(FCours), &SaisieCours_RS_CoursInexistant);
    const TypeCours c = *b.XiCours->Contenu(FCours);
    bool autorise = false;
    if (FEstProf) {
      autorise = c.Protection != AccesProtege || c.Proprietaire == CopieUtilisateur();
    } else if (FEstAdministratif) {
      autorise = !CoursEstProtege(FCours);
    }
    if (!autorise) Refuser(THttpSaisieCours::MessageNonAutorise, SaisieCours_RS_SuppressionNonAutorisee);
    const TypeDomaine domaine = LireDomaine("DomainePlacement");
    VerifierUtilisateurSurCours(domaine);
    if (FDroits & THttpSaisieCours::DroitModification) AppliquerEtatCours(c);
    TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursSuppression);
    if (!Appel([&] {
          return FServiceCours->SupprimerTableau({FCours}, domaine, false, true, false, 0, OOT_AnnulerSiErreur);
        }))
      Refuser(THttpSaisieCours::MessageSuppression, SaisieCours_RS_CoursNonSupprime);
  }

  // ---- Room requests ----
  static void Annuler(const TChaineRessource& AMessage) { EAnnulationSaisieHttp::Declencher(LireChaine(AMessage)); }

  void TraiterDemande(TNoeudXml ADemande, const TypeDomaine& ADomaine) {
    if (FCours == 0 || !b.XiCours->ArticleExiste(FCours)) Annuler(SaisieCours_RS_NumeroCoursIncorrect);
    if (!ADemande.Attribut("E")) Annuler(SaisieCours_RS_EtatDemandeIncorrect);
    TRef<IServiceDemandeReservation> service = ServiceDeBase<IServiceDemandeReservation>(b);
    switch (TXmlUtilitaireXi::GetEtat(ADemande)) {
      case XmlEtatNoeud_Creation: {
        if (!(FDroits & THttpSaisieCours::DroitReservation)) {
          P.AjouterMessageErreur(THttpSaisieCours::MessageNonAutorise, {});
          Annuler(SaisieCours_RS_ReservationNonAutorisee);
        }
        uint32_t site = 0, periode = 0, capacite = 0;
        Convertisseur(b.XiSite).GetNumeroNoeud(ADemande, "Site", site);
        Convertisseur(b.XiPeriode).GetNumeroNoeud(ADemande, "Periode", periode);
        TXmlUtilitaireProduit::GetCardinal(ADemande, "Capacite", capacite);
        std::string commentaire;
        TXmlUtilitaireProduit::GetString(ADemande, "Commentaire", commentaire);
        const std::vector<uint32_t> sousFamilles =
            Convertisseur(b.XiSousFamille).GetListeNumeroNoeud(ADemande, "SousFamille");
        std::vector<uint32_t> salles;
        if (TXmlUtilitaireXi* c = FXml.Convertisseur(RessourceInternetSalles))
          for (uint32_t n : c->GetListeNumeroNoeud(ADemande, "Salle"))
            if (b.XiRessource->GetGenre(n) == Salle) salles.push_back(n);
        TDomaineDynArray domaines(salles.empty() ? 1 : salles.size(), ADomaine);
        if (salles.empty()) salles.push_back(0);
        std::vector<uint32_t> crees;
        const bool ok = AppelSimple([&] {
          service->CreerAvecCoursExistant(FEstProf ? ddrProfesseur : ddrUtilisateur,
                                          FEstProf ? P.NumeroUtilisateur : CopieUtilisateur(), FCours, site, periode,
                                          capacite, eld_Libre, salles, domaines, sousFamilles, commentaire, crees);
        });
        if (!ok || crees.empty()) Annuler(SaisieCours_RS_ErreurCreationDemande);
        return;
      }
      case XmlEtatNoeud_Suppression: {
        uint32_t demande = 0;
        if (!Convertisseur(b.XiDemandeReservation).GetNumeroNoeud(ADemande, {}, demande))
          Annuler(SaisieCours_RS_ErreurSuppressionDemande);
        const TypeDemandeReservation* d = b.XiDemandeReservation->Contenu(demande);
        if (FEstProf) {
          if (d->GenreDemandeur != ddrProfesseur || d->NumeroDemandeur != P.NumeroUtilisateur)
            Annuler(SaisieCours_RS_DemandeProfNonProprietaire);
        } else if (FEstAdministratif) {
          if (d->GenreDemandeur != ddrUtilisateur || d->NumeroDemandeur != P.NumeroUtilisateur)
            Annuler(SaisieCours_RS_DemandeUtilisateurNonProprietaire);
        } else {
          Annuler(SaisieCours_RS_ErreurSuppressionDemande);
        }
        int32_t problemes = 0;
        if (!Appel([&] {
              return service->ModifierEtatDemandeTableau({demande}, tdrDemandeAnnulee, Prof(), false, problemes, false,
                                                         OOT_AnnulerSiErreur);
            }))
          Annuler(SaisieCours_RS_ErreurSuppressionDemande);
        return;
      }
      default:
        return;
    }
  }

  TBaseXiZK& b;
  TXmlDonnee& FXml;
  TParametresHttpSaisie& P;
  TNoeudXml FNoeud;
  uint8_t FDroits;
  TRef<IServiceCours> FServiceCours;
  bool FEstProf = false;
  bool FEstAdministratif = false;
  uint32_t FCours = 0;
};

}  // namespace

uint8_t THttpSaisieCours::Droits(const TParametresHttpSaisie& AParametres) const {
  TBaseXiZK& b = *BaseZK();
  if (EspaceEnseignants(AParametres.GenreEspace)) {
    TXiPublicationSurInternet* pub = b.XiPublicationSurInternet;
    if (!pub) return 0;
    const TypeHttpEspace e = AParametres.GenreEspace;
    uint8_t d = 0;
    if (pub->AutoriserCreationCours(e)) d |= DroitCreation;
    if (pub->AutoriserModificationCours(e)) d |= DroitModification;
    if (pub->AutoriserSuppressionCours(e)) d |= DroitSuppression;
    if (pub->AutoriserReservationSalle(e)) d |= DroitReservation;
    if (pub->AutoriserSaisieInvalide(e)) d |= DroitForcerDiagnostics;
    return d;
  }
  if (AParametres.GenreEspace != HttpEspace_Secretariat) return 0;
  const TypeCopieUtilisateur* copie = b.XiCopieUtilisateur->Contenu(AParametres.NumeroUtilisateur);
  if (!copie || copie->NoCopieGroupe == 0 || !b.XiCopieGroupeUtilisateur->ArticleExiste(copie->NoCopieGroupe)) return 0;
  uint8_t d = DroitModificationSalles | DroitForcerDiagnostics;
  if (DroitCreerCours()) d |= DroitCreation;
  if (DroitModifierCours()) d |= DroitModification;
  if (DroitSupprimerCours()) d |= DroitSuppression;
  if (DroitDemandesReservation()) d |= DroitReservation;
  return d;
}

void THttpSaisieCours::Traiter(TParametresHttpSaisie& AParametres) {
  TNoeudXml courant;
  TNoeudXml racine = AParametres.NoeudParametres;
  for (TNoeudXml n = TXmlUtilitaire::GetFirst(courant, racine, "Cours"); n;
       n = TXmlUtilitaire::GetNext(courant, racine, "Cours")) {
    // Each course is one item: its cancellation leaves the others to go on.
    try {
      TItemCours item(*BaseZK(), *XmlDonnee(), AParametres, n, Droits(AParametres));
      item.Traiter();
    } catch (const EAnnulationSaisieHttp& a) {
      JournaliserEchec("Application", "Saisie web d'un cours", a.Message(), TGraviteEchec::Avertissement);
      AParametres.TraiterException(a);
    }
  }
}

}  // namespace korvo
