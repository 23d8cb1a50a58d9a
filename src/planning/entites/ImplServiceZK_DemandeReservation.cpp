#include "planning/entites/ImplServiceZK_DemandeReservation.h"

#include <algorithm>
#include <utility>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesDemandeReservation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ProxyAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

KORVO_RS(ImplServiceZK_DemandeReservation, AjoutDestinataire, "Ajout d'un destinataire à la demande de réservation %u");
KORVO_RS(ImplServiceZK_DemandeReservation, ProtectionsCours,
         "Protections du cours %u selon les destinataires de la demande de réservation %u");
KORVO_RS(ImplServiceZK_DemandeReservation, PlacementCours, "Placement du cours %u de la demande de réservation");
KORVO_RS(ImplServiceZK_DemandeReservation, SuppressionCours,
         "Suppression du cours %u à l'annulation de la demande de réservation %u");

namespace {

[[noreturn]] void Refuser() { DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>(); }

template <class X>
void ExigerArticle(X* ATable, uint32_t ANumero) {
  if (ANumero == 0 || !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

// The work in a nested transaction of the base; what it raises is dropped with its writes, and a failure journaled
// under the action (a result that is no error, as a cancelled creation, is not one). Answers whether it went
// through.
template <class F>
bool SansEchec(TServiceBaseTransactionnel& AService, const std::string& AAction, F&& ATravail) {
  try {
    AService.EnTransaction(std::forward<F>(ATravail));
    return true;
  } catch (const EResultat& e) {
    if (!e.Resultat() || !e.Resultat()->EstErreur()) return true;
    JournaliserExceptionCourante("Base", AAction);
    return false;
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", AAction);
    return false;
  }
}

std::string Action(const TChaineRessource& AChaine, std::initializer_list<TArgFormat> AArguments) {
  return Format(LireChaine(AChaine), AArguments);
}

bool EstEchec(const TRef<IResultat>& AResultat) { return AResultat && AResultat->EstErreur(); }

}  // namespace

std::string RemplacerMarqueurMotifTransfert(const std::string& ANouveau, const std::string& APrecedent) {
  const std::string marqueur = kMarqueurMotifTransfert;
  std::string r;
  size_t debut = 0;
  for (size_t p = ANouveau.find(marqueur); p != std::string::npos; p = ANouveau.find(marqueur, debut)) {
    r.append(ANouveau, debut, p - debut);
    r += APrecedent;
    debut = p + marqueur.size();
  }
  r.append(ANouveau, debut, std::string::npos);
  return r;
}

void TServiceDemandeReservation::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceDemandeReservation>();
  TBaseXiZK& b = *BaseZK();
  const auto declarer = [&](const char* AMethode, const char* AParametre, auto* ATable) {
    DeclarerParametreNumeroArticle(info.get(), AMethode, AParametre, ATable);
  };
  const auto demandeur = [&](const char* AMethode) {
    DeclarerParametreNumeroEtGenreArticle(info.get(), AMethode, "ANumeroDemandeur",
                                          b.AssocParGenre().Tables(InfoType<TypeDemandeurDemandeReservation>()),
                                          "AGenreDemandeur");
  };
  for (const char* m : {"CreerSansCourExistant", "CreerAvecCoursExistant"}) {
    demandeur(m);
    declarer(m, "ANumeroSite", b.XiSite);
    declarer(m, "ANumeroPeriodeCalendrier", b.XiPeriode);
    declarer(m, "ATableauSousFamille.Elements", b.XiSousFamille);
    declarer(m, "ATableauDemandeCrees.Elements", b.XiDemandeReservation);
  }
  declarer("CreerSansCourExistant", "ANumeroMatiere", b.XiMatiere);
  declarer("CreerSansCourExistant", "ANumeroTypologie", b.XiTypologieCours);
  declarer("CreerSansCourExistant", "ATableauRessource.Elements", b.XiRessource);
  declarer("CreerSansCourExistant", "ANumeroCoursCree", b.XiCours);
  declarer("CreerAvecCoursExistant", "ANumeroCours", b.XiCours);
  declarer("CreerAvecCoursExistant", "ATableauSalle.Elements", b.XiRessource);
  declarer("CreerRelationReservationHistoriqueCoursRessource", "ANumeroDemandeReservationHistoriqueCours",
           b.XiDemandeReservationHistoriqueCours);
  declarer("CreerRelationReservationHistoriqueCoursRessource", "ANumeroRessource", b.XiRessource);
  declarer("CreerRelationReservationHistoriqueCoursRessource", "ANumeroCree",
           b.XiRelationDemandeReservationHistoriqueCoursRessource);
  for (const char* m : {"AjouterDestinatairesTableau", "SupprimerDestinatairesTableau"}) {
    declarer(m, "ATableauDemandeReservation.Elements", b.XiDemandeReservation);
    declarer(m, "ATableauCopieUtilisateur.Elements", b.XiCopieUtilisateur);
    declarer(m, "ATableauCopieGroupeUtilisateur.Elements", b.XiCopieGroupeUtilisateur);
  }
  declarer("ModifierEtatDemandeTableau", "ATableauDemandeReservation.Elements", b.XiDemandeReservation);
  declarer("ModifierEtatDemandeTableau", "ANumeroDemandeurProfesseur", b.XiRessource);
  for (const char* m : {"CopierSallesDansCoursAssociePourTableau", "SupprimerTableau", "ModifierMotifTransfertTableau"})
    declarer(m, "ATableauDemandeReservation.Elements", b.XiDemandeReservation);
  declarer("SupprimerDemandeReservationDestinataire", "ANumeroRelationDemandeReservationDestinataire",
           b.XiRelationDemandeReservationDestinataire);
  declarer("AjouterSalleDansCoursAssocie", "ANumeroDemandeReservation", b.XiDemandeReservation);
  declarer("AjouterSalleDansCoursAssocie", "ANumeroSalle", b.XiRessource);
  RecenserProxyEntite<IServiceDemandeReservation>(this);
}

// ---- Shared steps ----

TRequetesDemandeReservation& TServiceDemandeReservation::Requetes() const {
  return *RequetesZK(*BaseZK())->DemandeReservation;
}

uint32_t TServiceDemandeReservation::CopieConnectee() const {
  return NumeroCopieUtilisateurConnecte(BaseZK()->XiCopieUtilisateur);
}

bool TServiceDemandeReservation::AdministrateurConnecte() const {
  const TypeCopieUtilisateur* copie = BaseZK()->XiCopieUtilisateur->Contenu(CopieConnectee());
  return copie && RequetesZK(*BaseZK())->AdministreUtilisateur->EstAdministrateurServeurCourant(copie->NoOriginal);
}

bool TServiceDemandeReservation::PeutGerer(uint32_t ADemande, bool ACommeDemandeur, uint32_t AProfesseur) const {
  const uint32_t copie = CopieConnectee();
  if (copie == 0) return false;
  const std::vector<uint32_t> demandes{ADemande};
  const TRequetesDemandeReservation& requetes = Requetes();
  return requetes.PeutAgirSurDemandesSansRaison(madDestinataire, demandes, copie, AProfesseur) ||
         (ACommeDemandeur && requetes.PeutAgirSurDemandesSansRaison(madDemandeur, demandes, copie, AProfesseur));
}

TypeDemandeReservation TServiceDemandeReservation::LireDemande(uint32_t ADemande) const {
  TypeDemandeReservation d;
  BaseZK()->XiDemandeReservation->LireArticleExistant(ADemande, d);
  return d;
}

template <class F>
TRef<IResultat> TServiceDemandeReservation::Lot(TRef<IEditionResultatOperationTableau> R,
                                                const std::vector<uint32_t>& ADemandes,
                                                TypeOptionOperationTableau AOption, F&& AOperation) {
  return OperationTableau(R.get(), BaseZK()->XiDemandeReservation, ADemandes, AOption,
                          [&](uint32_t n) { EnTransaction([&] { AOperation(n); }); });
}

uint32_t TServiceDemandeReservation::CreerDemande(TypeDemandeurDemandeReservation AGenreDemandeur,
                                                  uint32_t ANumeroDemandeur, const std::string& ACommentaire,
                                                  const std::vector<uint32_t>& ASousFamilles, uint32_t ASalle,
                                                  const TypeDomaine& ADomaine, TypeEtatLorsDemande AEtatLorsDemande,
                                                  uint32_t AEffectif, uint32_t APeriode, uint32_t ASite) {
  TBaseXiZK& b = *BaseZK();
  if (AGenreDemandeur == ddrProfesseur) {
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroDemandeur, r);
    if (r.Genre != Professeur) DeclencherContexteIncorrect();
  } else {
    ExigerArticle(b.XiCopieUtilisateur, ANumeroDemandeur);
    if (!DroitDemandesReservation()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  }
  if (ASite != 0) ExigerArticle(b.XiSite, ASite);
  if (ADomaine * b.ParametresTemps->GetDomaineVerrouillage() == ADomaine) Refuser();
  TypeDemandeReservation d;
  b.XiDemandeReservation->InitialiserArticle(d);
  d.GenreDemandeur = AGenreDemandeur;
  d.NumeroDemandeur = ANumeroDemandeur;
  d.DomaineDemande = ADomaine;
  d.NumeroSite = ASite;
  d.NumeroPeriodeCalendrier = APeriode;
  d.Effectif = AEffectif;
  d.EtatLorsDemande = AEtatLorsDemande;
  d.CommentaireDemandeur = ACommentaire;
  const uint32_t n = b.XiDemandeReservation->CreerArticle(d);
  if (ASalle != 0 && b.XiRessource->ArticleExiste(ASalle)) {
    TypeRelationDemandeReservationSalleInitiale s;
    b.XiRelationDemandeReservationSalleInitiale->InitialiserArticle(s);
    s.NumeroDemandeReservation = n;
    s.NumeroRessource = ASalle;
    s.EtatRessourceDemande = erd_InitialLibre;
    std::ignore = b.XiRelationDemandeReservationSalleInitiale->CreerArticle(s);
  }
  for (uint32_t sf : ASousFamilles) {
    ExigerArticle(b.XiSousFamille, sf);
    TypeRelationDemandeReservationSousFamille r;
    b.XiRelationDemandeReservationSousFamille->InitialiserArticle(r);
    r.NumeroDemandeReservation = n;
    r.NumeroSousFamille = sf;
    std::ignore = b.XiRelationDemandeReservationSousFamille->CreerArticle(r);
  }
  std::vector<uint32_t> utilisateurs, groupes;
  DestinatairesInitiaux(ASalle, utilisateurs, groupes);
  AjouterDestinataires(n, utilisateurs, groupes, false);
  return n;
}

void TServiceDemandeReservation::DestinatairesInitiaux(uint32_t ASalle, std::vector<uint32_t>& AUtilisateurs,
                                                       std::vector<uint32_t>& AGroupes) {
  TBaseXiZK& b = *BaseZK();
  const TRequetesAdministreUtilisateur& administres = *RequetesZK(b)->AdministreUtilisateur;
  AUtilisateurs.clear();
  AGroupes.clear();
  const TypeRessource* salle = ASalle != 0 ? b.XiRessource->Contenu(ASalle) : nullptr;
  if (!salle || salle->Protection == AccesLibre) {
    for (uint32_t g : b.XiCopieGroupeUtilisateur->Numeros()) AGroupes.push_back(g);
  } else {
    AGroupes = ListeAdministresProtectionRessource(ASalle, Grp);
    AUtilisateurs = ListeAdministresProtectionRessource(ASalle, User);
    if (const uint32_t admin = administres.NumeroCopieGroupeAdministration();
        admin != 0 && std::find(AGroupes.begin(), AGroupes.end(), admin) == AGroupes.end())
      AGroupes.push_back(admin);
    if (const TypeCopieUtilisateur* proprietaire = b.XiCopieUtilisateur->Contenu(salle->Proprietaire);
        proprietaire && std::find(AGroupes.begin(), AGroupes.end(), proprietaire->NoCopieGroupe) == AGroupes.end())
      AUtilisateurs.push_back(salle->Proprietaire);
  }
  if (const uint32_t superviseur = administres.NumeroCopieSuperviseur();
      superviseur != 0 && std::find(AUtilisateurs.begin(), AUtilisateurs.end(), superviseur) == AUtilisateurs.end())
    AUtilisateurs.push_back(superviseur);
}

uint32_t TServiceDemandeReservation::CreerCoursDemande(TypeDemandeurDemandeReservation AGenreDemandeur,
                                                       uint32_t ANumeroDemandeur, const TypeDomaine& ADomaineCours,
                                                       int32_t ADuree, uint32_t ANumeroMatiere, TColor ACouleurMatiere,
                                                       uint32_t ANumeroTypologie, uint32_t ANumeroSite, int32_t APlace,
                                                       const std::vector<uint32_t>& ARessources,
                                                       const TDomaineDynArray& ADomaines) {
  TBaseXiZK& b = *BaseZK();
  TRef<IServiceCours> cours = ServiceCours(b);
  const uint32_t matiere =
      ANumeroMatiere != 0 ? ANumeroMatiere : TrouverOuCreerMatiere(b, NomMatiereReservationSalles(), ACouleurMatiere);
  uint32_t n = 0;
  cours->Creer(matiere, ADuree, ARessources, ADomaines, false, ADomaineCours, ADomaineCours,
               ADomaineCours.NombreSemaines(), false, false, OptionOrdreCours(OOC_AutoriserCoursSansRessource), n);
  cours->ModifierProtection(n, AccesProtege, AGenreDemandeur == ddrUtilisateur ? ANumeroDemandeur : CopieConnectee());
  IServiceCours::TTableau dest;
  if (ANumeroTypologie != 0)
    std::ignore =
        cours->ModifierTypologieTableau({n}, ANumeroTypologie, ADomaineCours, dest, OOT_ContinuerSiErreurRetourSucces);
  if (ANumeroSite != 0)
    std::ignore = cours->ModifierSiteTableau({n}, ANumeroSite, ADomaineCours, dest, OOT_ContinuerSiErreurRetourSucces);
  if (AGenreDemandeur == ddrProfesseur)
    std::ignore = SansEchec(*this, Action(ImplServiceZK_DemandeReservation_RS_PlacementCours, {n}), [&] {
      uint32_t place = 0, hors = 0;
      cours->ModifierPlace(n, place, hors, APlace, Pose, ADomaineCours, false, false, false, false,
                           DomaineAnneeComplete, {}, false);
    });
  return n;
}

void TServiceDemandeReservation::AffecterCours(uint32_t ADemande, uint32_t ACours) {
  TBaseXiZK& b = *BaseZK();
  TypeDemandeReservation d = LireDemande(ADemande);
  if (d.NumeroCours != 0 ? b.XiCours->ArticleExiste(d.NumeroCours) : d.EtatDemande != tdrDemandeAttente) Refuser();
  d.NumeroCours = ACours;
  b.XiDemandeReservation->ModifierArticle(ADemande, d);
  AlignerProtections(ADemande);
}

void TServiceDemandeReservation::AlignerProtections(uint32_t ADemande) {
  TBaseXiZK& b = *BaseZK();
  const uint32_t c = LireDemande(ADemande).NumeroCours;
  if (c == 0 || !b.XiCours->ArticleExiste(c)) return;
  TRef<IServiceCours> cours = ServiceCours(b);
  const std::string action = Action(ImplServiceZK_DemandeReservation_RS_ProtectionsCours, {c, ADemande});
  std::ignore = SansEchec(*this, action, [&] { cours->SupprimerLesProtections(c); });
  for (const TypeAdministre& a :
       b.XiRelationDemandeReservationDestinataire->DestinatairesDeDemande(ADemande, GenresAdministre({Grp, User})))
    std::ignore = SansEchec(*this, action, [&] { cours->CreerProtection(c, a.Genre, a.NumeroAdministre); });
}

void TServiceDemandeReservation::AjouterDestinataire(uint32_t ADemande, const TypeAdministre& ADestinataire) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationDemandeReservationDestinataire& destinataires = *b.XiRelationDemandeReservationDestinataire;
  ExigerArticle(b.XiDemandeReservation, ADemande);
  if (ADestinataire.Genre == User) {
    if (const TypeCopieUtilisateur* copie = b.XiCopieUtilisateur->Contenu(ADestinataire.NumeroAdministre))
      if (const uint32_t groupe = copie->NoCopieGroupe != 0
                                      ? destinataires.Chercher(ADemande, TypeAdministre{Grp, copie->NoCopieGroupe})
                                      : 0;
          groupe != 0)
        destinataires.Supprimer(groupe);
  } else {
    for (uint32_t n : destinataires.NumerosDeDemande(ADemande, GenresAdministre({User}))) {
      const TypeCopieUtilisateur* copie =
          b.XiCopieUtilisateur->Contenu(destinataires.Contenu(n)->Destinataire.NumeroAdministre);
      if (copie && copie->NoCopieGroupe == ADestinataire.NumeroAdministre) destinataires.Supprimer(n);
    }
  }
  if (destinataires.Chercher(ADemande, ADestinataire) != 0) return;
  TypeRelationDemandeReservationDestinataire r;
  destinataires.InitialiserArticle(r);
  r.NumeroDemandeReservation = ADemande;
  r.Destinataire = ADestinataire;
  std::ignore = destinataires.CreerArticle(r);
}

void TServiceDemandeReservation::RetirerDestinataire(uint32_t ADemande, const TypeAdministre& ADestinataire) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationDemandeReservationDestinataire& destinataires = *b.XiRelationDemandeReservationDestinataire;
  ExigerArticle(b.XiDemandeReservation, ADemande);
  const uint32_t n = destinataires.Chercher(ADemande, ADestinataire);
  if (n == 0) return;
  if (destinataires.NumerosDeDemande(ADemande, GenresAdministre({Grp, User})).size() <= 1) Refuser();
  destinataires.Supprimer(n);
}

void TServiceDemandeReservation::AjouterDestinataires(uint32_t ADemande, const std::vector<uint32_t>& AUtilisateurs,
                                                      const std::vector<uint32_t>& AGroupes, bool AVerifier) {
  if (LireDemande(ADemande).EtatDemande != tdrDemandeAttente) Refuser();
  if (AVerifier && !PeutGerer(ADemande, false, 0)) Refuser();
  const std::string action = Action(ImplServiceZK_DemandeReservation_RS_AjoutDestinataire, {ADemande});
  for (uint32_t g : AGroupes)
    std::ignore = SansEchec(*this, action, [&] { AjouterDestinataire(ADemande, TypeAdministre{Grp, g}); });
  for (uint32_t u : AUtilisateurs)
    std::ignore = SansEchec(*this, action, [&] { AjouterDestinataire(ADemande, TypeAdministre{User, u}); });
  AlignerProtections(ADemande);
  if (!AVerifier) return;
  TypeDemandeReservation d = LireDemande(ADemande);
  d.TransfererPar = CopieConnectee();
  BaseZK()->XiDemandeReservation->ModifierArticle(ADemande, d);
}

void TServiceDemandeReservation::CreerHistorique(uint32_t ADemande, bool AValidation) {
  TBaseXiZK& b = *BaseZK();
  const TRequetesDemandeReservation& requetes = Requetes();
  if (requetes.HistoriqueDeCours(ADemande) != 0) return;
  const uint32_t c = LireDemande(ADemande).NumeroCours;
  std::vector<uint32_t> cours;
  if (const TypeCours* lu = b.XiCours->Contenu(c))
    cours = lu->ParenteCours == CoursPere ? b.XiRelationParenteCours->ListeCoursFils(c) : std::vector<uint32_t>{c};
  TypeDemandeReservationHistoriqueCours h;
  b.XiDemandeReservationHistoriqueCours->InitialiserArticle(h);
  h.NumeroDemande = ADemande;
  h.Place = TXiDemandeReservationHistoriqueCours::PlaceIndefinie();
  if (const TypeCours* source = cours.empty() ? nullptr : b.XiCours->Contenu(cours.front())) {
    h.DureeDemande = source->Duree;
    h.NumeroTypologie = source->NumeroTypologie;
    h.NumeroMatiere = source->NumeroMatiere;
    if (source->Place != b.ParametresTemps->GetPlacesParSemaine()) h.Place = source->Place;
  }
  const uint32_t historique = b.XiDemandeReservationHistoriqueCours->CreerArticle(h);
  const auto ressource = [&](uint32_t ARelation) {
    const TypeRelationCours* relation = b.XiRelationCours->Contenu(ARelation);
    if (!relation) return;
    TypeRelationDemandeReservationHistoriqueCoursRessource r;
    b.XiRelationDemandeReservationHistoriqueCoursRessource->InitialiserArticle(r);
    r.NumeroDemandeReservationHistoriqueCours = historique;
    r.NumeroRessource = relation->NumeroRessource;
    r.DomaineRessource = relation->DomaineRelation;
    std::ignore = b.XiRelationDemandeReservationHistoriqueCoursRessource->CreerArticle(r);
  };
  for (uint32_t n : cours)
    for (uint32_t relation : b.XiRelationCours->ChercherParNumeroCours(n)) ressource(relation);
  if (!AValidation) return;
  for (uint32_t lien : b.XiRelationDemandeReservationRelationCours->ChercherParNumeroDemandeReservation(ADemande))
    ressource(b.XiRelationDemandeReservationRelationCours->Contenu(lien)->NumeroRelationCours);
}

void TServiceDemandeReservation::AjouterSalles(uint32_t ADemande, const std::vector<uint32_t>& ASalles,
                                               bool AAffectationPartielle, const TypeDomaine& ADomaine) {
  TBaseXiZK& b = *BaseZK();
  if (ASalles.empty()) Refuser();
  if (const TypeRessource* premiere = b.XiRessource->Contenu(ASalles.front()); !premiere || premiere->Genre != Salle)
    Refuser();
  const TypeDemandeReservation d = LireDemande(ADemande);
  const TypeCours* lu = b.XiCours->Contenu(d.NumeroCours);
  if (d.EtatDemande != tdrDemandeAttente || !lu || !PeutGerer(ADemande, false, 0)) Refuser();
  const std::vector<uint32_t> cours = lu->ParenteCours == CoursPere
                                          ? b.XiRelationParenteCours->ListeCoursFils(d.NumeroCours)
                                          : std::vector<uint32_t>{d.NumeroCours};
  const TRequetesDemandeReservation& requetes = Requetes();
  const TypeDomaine semaines = requetes.DomaineRestantADonner(ADomaine, ADemande);
  if (semaines.EstVide()) Refuser();
  TRef<IServiceCours> service = ServiceCours(b);
  TXiRelationCours& relations = *b.XiRelationCours;
  for (uint32_t c : cours) {
    const TypeDomaine semainesCours = semaines * requetes.DomaineDeCours(c);
    if (semainesCours.EstVide()) continue;
    EnTransaction([&] {
      std::vector<uint32_t> avant = relations.ChercherParNumeroCours(c);
      std::sort(avant.begin(), avant.end());
      for (uint32_t salle : ASalles) service->AjouterRessource(c, salle, semainesCours, AAffectationPartielle);
      std::vector<uint32_t> nouvelles;
      for (uint32_t r : relations.ChercherParNumeroCours(c))
        if (!std::binary_search(avant.begin(), avant.end(), r)) nouvelles.push_back(r);
      if (nouvelles.empty()) Refuser();
      TXiRelationDemandeReservationRelationCours& liens = *b.XiRelationDemandeReservationRelationCours;
      for (uint32_t r : nouvelles) {
        TypeRelationDemandeReservationRelationCours lien;
        liens.InitialiserArticle(lien);
        lien.NumeroDemandeReservation = ADemande;
        lien.NumeroRelationCours = r;
        const TypeRessource* ressource = b.XiRessource->Contenu(relations.Contenu(r)->NumeroRessource);
        if (!ressource || ressource->Genre != Salle || !liens.ChercherParNumeroRelationCours(r).empty()) continue;
        std::ignore = liens.CreerArticle(lien);
        break;
      }
    });
  }
}

void TServiceDemandeReservation::SupprimerDemande(uint32_t ADemande, bool AOnForce) {
  TBaseXiZK& b = *BaseZK();
  if (!AOnForce) {
    if (!AdministrateurConnecte()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    if (LireDemande(ADemande).EtatDemande == tdrDemandeAttente) Refuser();
  }
  ExigerArticle(b.XiDemandeReservation, ADemande);
  EnTransaction([&] {
    for (uint32_t n : b.XiRelationDemandeReservationSousFamille->ChercherParNumeroDemandeReservation(ADemande))
      b.XiRelationDemandeReservationSousFamille->Supprimer(n);
    for (uint32_t n :
         b.XiRelationDemandeReservationDestinataire->NumerosDeDemande(ADemande, GenresAdministre({Grp, User})))
      b.XiRelationDemandeReservationDestinataire->Supprimer(n);
    for (uint32_t n : b.XiRelationDemandeReservationSalleInitiale->ChercherParNumeroDemandeReservation(ADemande))
      b.XiRelationDemandeReservationSalleInitiale->Supprimer(n);
    TypeDemandeReservationHistoriqueCours cle;
    cle.NumeroDemande = ADemande;
    std::vector<uint32_t> historiques;
    for (uint32_t h : b.XiDemandeReservationHistoriqueCours->IndexDemande->NumerosDeCle(cle).Items()) {
      historiques.push_back(h);
      for (uint32_t n :
           b.XiRelationDemandeReservationHistoriqueCoursRessource->ChercherParNumeroDemandeReservationHistoriqueCours(
               h))
        b.XiRelationDemandeReservationHistoriqueCoursRessource->Supprimer(n);
    }
    for (uint32_t n : b.XiRelationDemandeReservationRelationCours->ChercherParNumeroDemandeReservation(ADemande))
      b.XiRelationDemandeReservationRelationCours->Supprimer(n);
    for (uint32_t h : historiques) b.XiDemandeReservationHistoriqueCours->Supprimer(h);
    b.XiDemandeReservation->Supprimer(ADemande);
  });
}

void TServiceDemandeReservation::RepondreDemande(uint32_t ADemande, TypeEtatDemandeReservation AEtat,
                                                 uint32_t AProfesseur, bool ASupprimerCours, bool AForcer,
                                                 int32_t& ANombreCoursProbleme) {
  TBaseXiZK& b = *BaseZK();
  if (AEtat == tdrDemandeAttente) DeclencherContexteIncorrect();
  TypeDemandeReservation d = LireDemande(ADemande);
  if (d.EtatDemande == AEtat || d.EtatDemande != tdrDemandeAttente) Refuser();
  const std::vector<uint32_t> demandes{ADemande};
  if (!Requetes().ControlerChangementEtat(demandes, AForcer, AEtat).empty()) Refuser();
  if (!AForcer && !PeutGerer(ADemande, AEtat == tdrDemandeAnnulee, AProfesseur)) Refuser();
  CreerHistorique(ADemande, AEtat == tdrDemandeValidee);
  const uint32_t cours = d.NumeroCours;
  // The request lets go of its course first: the course's deletion then finds no request to refuse.
  for (uint32_t n : b.XiRelationDemandeReservationRelationCours->ChercherParNumeroDemandeReservation(ADemande))
    b.XiRelationDemandeReservationRelationCours->Supprimer(n);
  d = LireDemande(ADemande);
  d.NumeroCours = 0;
  d.EtatDemande = AEtat;
  d.DateReponse = Maintenant();
  if (AEtat == tdrDemandeValidee || (AEtat == tdrDemandeRefusee && AProfesseur == 0)) d.TraiteePar = CopieConnectee();
  b.XiDemandeReservation->ModifierArticle(ADemande, d);
  // The course goes with its last request; a failure leaves it, counted and journaled.
  if (AEtat == tdrDemandeAnnulee && ASupprimerCours && cours != 0 && b.XiCours->ArticleExiste(cours) &&
      b.XiDemandeReservation->ChercherParNumeroCours(cours).empty() &&
      !SansEchec(*this, Action(ImplServiceZK_DemandeReservation_RS_SuppressionCours, {cours, ADemande}), [&] {
        if (const TRef<IResultat> r = ServiceCours(b)->Supprimer(cours); EstEchec(r)) throw Exception(r->GetTexte());
      }))
    ++ANombreCoursProbleme;
  if (Requetes().HistoriqueDeCours(ADemande) == 0) Refuser();
}

// ---- Creation ----

void TServiceDemandeReservation::CreerSansCourExistant(
    TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, const TypeDomaine& ADomaineCours,
    int32_t ADureeDemande, uint32_t ANumeroMatiere, uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier,
    TColor ACouleurMatiere, uint32_t ANumeroTypologie, int32_t AEffectif, int32_t APlace,
    TypeEtatLorsDemande AEtatLorsDemande, const std::vector<uint32_t>& ATableauRessource,
    const TDomaineDynArray& ATableauDomaine, const std::vector<uint32_t>& ATableauSousFamille,
    const std::string& ACommentaireDemandeur, uint32_t& ANumeroCoursCree, std::vector<uint32_t>& ATableauDemandeCrees) {
  TAppelDistantEnCours operation(FProfondeur);
  TBaseXiZK& b = *BaseZK();
  ANumeroCoursCree = 0;
  ATableauDemandeCrees.clear();
  if (ATableauDomaine.size() != ATableauRessource.size()) Refuser();
  std::vector<uint32_t> ressources, salles;
  TDomaineDynArray semainesRessources, semainesSalles;
  for (size_t i = 0; i < ATableauRessource.size(); ++i) {
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ATableauRessource[i], r);
    const bool directe =
        r.Genre != Salle || (AGenreDemandeur == ddrUtilisateur && !RessourceEstProtegee(ATableauRessource[i]));
    (directe ? ressources : salles).push_back(ATableauRessource[i]);
    (directe ? semainesRessources : semainesSalles).push_back(ATableauDomaine[i]);
  }
  const uint32_t effectif = static_cast<uint32_t>(std::max(AEffectif, 0));
  std::vector<uint32_t> crees;
  uint32_t coursCree = 0;
  EnTransaction([&] {
    if (salles.empty())
      crees.push_back(CreerDemande(AGenreDemandeur, ANumeroDemandeur, ACommentaireDemandeur, ATableauSousFamille, 0,
                                   ADomaineCours, AEtatLorsDemande, effectif, ANumeroPeriodeCalendrier, ANumeroSite));
    for (size_t i = 0; i < salles.size(); ++i)
      crees.push_back(CreerDemande(AGenreDemandeur, ANumeroDemandeur, ACommentaireDemandeur, ATableauSousFamille,
                                   salles[i], semainesSalles[i], AEtatLorsDemande, effectif, ANumeroPeriodeCalendrier,
                                   ANumeroSite));
    coursCree =
        CreerCoursDemande(AGenreDemandeur, ANumeroDemandeur, ADomaineCours, ADureeDemande, ANumeroMatiere,
                          ACouleurMatiere, ANumeroTypologie, ANumeroSite, APlace, ressources, semainesRessources);
    for (uint32_t n : crees) AffecterCours(n, coursCree);
  });
  ANumeroCoursCree = coursCree;
  ATableauDemandeCrees = std::move(crees);
}

void TServiceDemandeReservation::CreerAvecCoursExistant(
    TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ANumeroCours,
    uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier, uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande,
    const std::vector<uint32_t>& ATableauSalle, const TDomaineDynArray& ATableauDomaine,
    const std::vector<uint32_t>& ATableauSousFamille, const std::string& ACommentaireDemandeur,
    std::vector<uint32_t>& ATableauDemandeCrees) {
  TAppelDistantEnCours operation(FProfondeur);
  TBaseXiZK& b = *BaseZK();
  ATableauDemandeCrees.clear();
  ExigerArticle(b.XiCours, ANumeroCours);
  if (ATableauSalle.empty() || ATableauDomaine.size() != ATableauSalle.size()) Refuser();
  std::vector<uint32_t> crees;
  EnTransaction([&] {
    for (size_t i = 0; i < ATableauSalle.size(); ++i) {
      const uint32_t n =
          CreerDemande(AGenreDemandeur, ANumeroDemandeur, ACommentaireDemandeur, ATableauSousFamille, ATableauSalle[i],
                       ATableauDomaine[i], AEtatLorsDemande, AEffectif, ANumeroPeriodeCalendrier, ANumeroSite);
      if (!b.XiDemandeReservation->ArticleExiste(n)) Refuser();
      TypeDemandeReservation d = LireDemande(n);
      d.NumeroCours = ANumeroCours;
      b.XiDemandeReservation->ModifierArticle(n, d);
      crees.push_back(n);
    }
  });
  ATableauDemandeCrees = std::move(crees);
}

TRef<IResultat> TServiceDemandeReservation::CreerRelationReservationHistoriqueCoursRessource(
    uint32_t ANumeroDemandeReservationHistoriqueCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineRessource,
    uint32_t& ANumeroCree) {
  TAppelDistantEnCours operation(FProfondeur);
  TBaseXiZK& b = *BaseZK();
  ANumeroCree = 0;
  ExigerArticle(b.XiDemandeReservationHistoriqueCours, ANumeroDemandeReservationHistoriqueCours);
  ExigerArticle(b.XiRessource, ANumeroRessource);
  uint32_t n = 0;
  EnTransaction([&] {
    TypeRelationDemandeReservationHistoriqueCoursRessource r;
    b.XiRelationDemandeReservationHistoriqueCoursRessource->InitialiserArticle(r);
    r.NumeroDemandeReservationHistoriqueCours = ANumeroDemandeReservationHistoriqueCours;
    r.NumeroRessource = ANumeroRessource;
    r.DomaineRessource = ADomaineRessource;
    n = b.XiRelationDemandeReservationHistoriqueCoursRessource->CreerArticle(r);
  });
  ANumeroCree = n;
  return nullptr;
}

// ---- Recipients ----

TRef<IResultat> TServiceDemandeReservation::AjouterDestinatairesTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, const std::vector<uint32_t>& ATableauCopieUtilisateur,
    const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) {
  TAppelDistantEnCours operation(FProfondeur);
  return Lot(CreerResultatModificationTableau(false), ATableauDemandeReservation, AOption, [&](uint32_t n) {
    AjouterDestinataires(n, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur, true);
  });
}

TRef<IResultat> TServiceDemandeReservation::SupprimerDestinatairesTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, const std::vector<uint32_t>& ATableauCopieUtilisateur,
    const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) {
  TAppelDistantEnCours operation(FProfondeur);
  return Lot(CreerResultatSuppressionTableau(false), ATableauDemandeReservation, AOption, [&](uint32_t n) {
    if (LireDemande(n).EtatDemande != tdrDemandeAttente || !PeutGerer(n, false, 0)) Refuser();
    for (uint32_t u : ATableauCopieUtilisateur) RetirerDestinataire(n, TypeAdministre{User, u});
    for (uint32_t g : ATableauCopieGroupeUtilisateur) RetirerDestinataire(n, TypeAdministre{Grp, g});
    AlignerProtections(n);
    TypeDemandeReservation d = LireDemande(n);
    d.TransfererPar = CopieConnectee();
    BaseZK()->XiDemandeReservation->ModifierArticle(n, d);
  });
}

void TServiceDemandeReservation::SupprimerDemandeReservationDestinataire(
    uint32_t ANumeroRelationDemandeReservationDestinataire) {
  TAppelDistantEnCours operation(FProfondeur);
  TXiRelationDemandeReservationDestinataire* destinataires = BaseZK()->XiRelationDemandeReservationDestinataire;
  EnTransaction([&] {
    VerifierSuppressionAutorisee(destinataires, ANumeroRelationDemandeReservationDestinataire);
    destinataires->Supprimer(ANumeroRelationDemandeReservationDestinataire);
  });
}

TRef<IResultat> TServiceDemandeReservation::ModifierMotifTransfertTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, const std::string& AMotifTransfert,
    TypeOptionOperationTableau AOption) {
  TAppelDistantEnCours operation(FProfondeur);
  return Lot(CreerResultatModificationTableau(false), ATableauDemandeReservation, AOption, [&](uint32_t n) {
    TypeDemandeReservation d = LireDemande(n);
    d.MotifTransfert = RemplacerMarqueurMotifTransfert(AMotifTransfert, d.MotifTransfert);
    BaseZK()->XiDemandeReservation->ModifierArticle(n, d);
  });
}

// ---- Answers, rooms, deletion ----

TRef<IResultat> TServiceDemandeReservation::ModifierEtatDemandeTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, TypeEtatDemandeReservation AEtatDemande,
    uint32_t ANumeroDemandeurProfesseur, bool AAvecSupprDuCoursPourAnnulation, int32_t& ANombreCoursProbleme,
    bool AOnForce, TypeOptionOperationTableau AOption) {
  TAppelDistantEnCours operation(FProfondeur);
  ANombreCoursProbleme = 0;
  const bool forcer = ForcageAccepte(AOnForce);
  return Lot(CreerResultatModificationTableau(false), ATableauDemandeReservation, AOption, [&](uint32_t n) {
    RepondreDemande(n, AEtatDemande, ANumeroDemandeurProfesseur, AAvecSupprDuCoursPourAnnulation, forcer,
                    ANombreCoursProbleme);
  });
}

TRef<IResultat> TServiceDemandeReservation::CopierSallesDansCoursAssociePourTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, TypeOptionOperationTableau AOption) {
  TAppelDistantEnCours operation(FProfondeur);
  std::vector<uint32_t> demandes;
  for (uint32_t n : ATableauDemandeReservation)
    if (!Requetes().SallesInitialesDeDemande(n).empty()) demandes.push_back(n);
  return Lot(CreerResultatSuppressionTableau(false), demandes, AOption, [&](uint32_t n) {
    AjouterSalles(n, Requetes().SallesInitialesDeDemande(n), false, LireDemande(n).DomaineDemande);
  });
}

TRef<IResultat> TServiceDemandeReservation::SupprimerTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                             bool AOnForce, TypeOptionOperationTableau AOption) {
  TAppelDistantEnCours operation(FProfondeur);
  const bool forcer = ForcageAccepte(AOnForce);
  return Lot(CreerResultatSuppressionTableau(false), ATableauDemandeReservation, AOption,
             [&](uint32_t n) { SupprimerDemande(n, forcer); });
}

TRef<IResultat> TServiceDemandeReservation::AjouterSalleDansCoursAssocie(uint32_t ANumeroDemandeReservation,
                                                                         uint32_t ANumeroSalle,
                                                                         const TypeDomaine& ADomaine,
                                                                         bool AAffectationPartielle) {
  TAppelDistantEnCours operation(FProfondeur);
  EnTransaction([&] { AjouterSalles(ANumeroDemandeReservation, {ANumeroSalle}, AAffectationPartielle, ADomaine); });
  return nullptr;
}

}  // namespace korvo
