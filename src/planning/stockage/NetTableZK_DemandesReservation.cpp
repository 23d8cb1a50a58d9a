#include "planning/stockage/NetTableZK_DemandesReservation.h"

#include <exception>

#include "bases/moteur/ExceptionsNetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/schema/Type_DemandeReservation.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"

namespace korvo {

// ---- The conversion of the requests of bases below 9.0.0 ----

std::string TConvertionDemandeReservationAvant900::GetString() const {
  static constexpr const char* kLigne = "\r\n";
  std::string texte;
  if (FRaisons & 0x3) texte += LireChaine(NetTableZK_DemandesReservation_RS_ModuleModifie) + kLigne;
  if (FRaisons & (1u << calDemandeAvecPasDeCoursAssocieAvant900))
    texte += LireChaine(NetTableZK_DemandesReservation_RS_SansCours) + kLigne;
  if (FRaisons & (1u << calDemandeAvecPlusieurSalleAvant900))
    texte += LireChaine(NetTableZK_DemandesReservation_RS_PlusieursSalles) + kLigne;
  if (!texte.empty())
    texte += LireChaine(NetTableZK_DemandesReservation_RS_Conseil) + kLigne + kLigne +
             LireChaine(NetTableZK_DemandesReservation_RS_Confirmation);
  return texte;
}

// ---- Post-read actions ----

void TActionPostLectureCreationHistoriqueCours::Init() {
  TActionPostLectureArticleZK::Init();
  FDureeDemande = 0;
  FIdentMatiere = 0;
  FIdentTypologie = 0;
  FPlace = 0;
}

void TActionPostLectureCreationHistoriqueCours::SetInfos(int32_t dureeDemande, uint32_t identMatiere, int32_t place,
                                                         uint32_t identTypologie) {
  FDureeDemande = dureeDemande;
  FIdentMatiere = identMatiere;
  FPlace = place;
  FIdentTypologie = identTypologie;
  Activer();
}

TRef<IResultat> TActionPostLectureCreationHistoriqueCours::Executer(uint32_t numero) {
  TXiDemandeReservationHistoriqueCours* historiques = FBaseXiZK->XiDemandeReservationHistoriqueCours;
  TRef<IResultat> erreurs;
  TypeDemandeReservationHistoriqueCours h;
  historiques->InitialiserArticle(h);
  h.NumeroDemande = numero;
  h.DureeDemande = FDureeDemande;
  h.NumeroTypologie = IdentVersNumero(FBaseXiZK->XiTypologieCours, FIdentTypologie, RegleOptionnelle, erreurs,
                                      FBaseXiZK->XiTypologieCours);
  h.NumeroMatiere =
      IdentVersNumero(FBaseXiZK->XiMatiere, FIdentMatiere, RegleOptionnelle, erreurs, FBaseXiZK->XiMatiere);
  h.Place = FPlace;
  historiques->CreerArticle(h);
  return erreurs;
}

void TActionPostLectureMAJHistoriqueCours::Init() {
  TActionPostLectureArticleZK::Init();
  FIdentHistoriqueCours = 0;
}

void TActionPostLectureMAJHistoriqueCours::SetInfos(uint32_t identHistoriqueCours) {
  FIdentHistoriqueCours = identHistoriqueCours;
  Activer();
}

// A history not read yet (its section after the requests' in an older file) stays unlinked, reported.
TRef<IResultat> TActionPostLectureMAJHistoriqueCours::Executer(uint32_t numero) {
  if (FIdentHistoriqueCours == 0) return nullptr;
  TXiDemandeReservationHistoriqueCours* historiques = FBaseXiZK->XiDemandeReservationHistoriqueCours;
  TRef<IResultat> erreurs;
  const uint32_t n = IdentVersNumero(historiques, FIdentHistoriqueCours, RegleTolerante, erreurs, historiques);
  const TypeDemandeReservationHistoriqueCours* h = historiques->Contenu(n);
  if (!h) throw EExceptionArticleInexistant(historiques, n);
  TypeDemandeReservationHistoriqueCours modifie = *h;
  modifie.NumeroDemande = numero;
  historiques->EcrireArticle(n, modifie);
  return erreurs;
}

// ---- Requests ----

namespace {
// The requester's table by genre, nil for another genre.
TXiClientServeur_* TableDemandeur(TBaseXiZK* b, uint8_t genre) {
  if (genre == ddrProfesseur) return b->XiRessource;
  if (genre == ddrUtilisateur) return b->XiCopieUtilisateur;
  return nullptr;
}
}  // namespace

void TNetDemandeReservation::NetVersArticle(const TypeNetDemandeReservation& net, TypeDemandeReservation& a,
                                            TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(net, a);
  a.GenreDemandeur = static_cast<TypeDemandeurDemandeReservation>(net.GenreDemandeur & 0xFF);
  a.EtatLorsDemande = static_cast<TypeEtatLorsDemande>(net.EtatLorsDemande & 0xFF);
  a.EtatDemande = static_cast<TypeEtatDemandeReservation>(net.EtatDemande & 0xFF);
  TXiClientServeur_* demandeurs = TableDemandeur(b, a.GenreDemandeur);
  a.NumeroDemandeur = demandeurs ? Lire(demandeurs, net.IdentNumeroDemandeur, RegleObligatoire, erreurs) : 0;
  a.NumeroSite = Lire(b->XiSite, net.IdentSite, RegleOptionnelle, erreurs);
  a.NumeroPeriodeCalendrier = Lire(b->XiPeriode, net.IdentPeriodeCalendrier, RegleOptionnelle, erreurs);
  a.NumeroCours = Lire(b->XiCours, net.IdentCours, RegleOptionnelle, erreurs);
  a.TraiteePar = Lire(b->XiCopieUtilisateur, net.IdentTraiteePar, RegleTolerante, erreurs);
  a.TransfererPar = Lire(b->XiCopieUtilisateur, net.IdentTransfererPar, RegleTolerante, erreurs);
}

void TNetDemandeReservation::ArticleVersNet(const TypeDemandeReservation& a, TypeNetDemandeReservation& net,
                                            TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.GenreDemandeur = a.GenreDemandeur;
  net.EtatLorsDemande = a.EtatLorsDemande;
  net.EtatDemande = a.EtatDemande;
  TXiClientServeur_* demandeurs = TableDemandeur(b, a.GenreDemandeur);
  net.IdentNumeroDemandeur = demandeurs ? Ecrire(demandeurs, a.NumeroDemandeur, RegleObligatoire, erreurs) : 0;
  net.IdentSite = Ecrire(b->XiSite, a.NumeroSite, RegleOptionnelle, erreurs);
  net.IdentPeriodeCalendrier = Ecrire(b->XiPeriode, a.NumeroPeriodeCalendrier, RegleOptionnelle, erreurs);
  net.IdentCours = Ecrire(b->XiCours, a.NumeroCours, RegleOptionnelle, erreurs);
  net.IdentTraiteePar = Ecrire(b->XiCopieUtilisateur, a.TraiteePar, RegleOptionnelle, erreurs);
  net.IdentTransfererPar = Ecrire(b->XiCopieUtilisateur, a.TransfererPar, RegleOptionnelle, erreurs);
}

template <class N, class A>
void TNetDemandeReservationAncienne<N, A>::NetVersArticle(const N& net, TypeDemandeReservation& a,
                                                          TRef<IResultat>& erreurs) {
  TBaseXiZK* b = this->BaseXiZK();
  CopierChampsCommuns(net, a);
  a.EtatLorsDemande = static_cast<TypeEtatLorsDemande>(net.EtatLorsDemande & 0xFF);
  a.EtatDemande = static_cast<TypeEtatDemandeReservation>(net.EtatDemande & 0xFF);
  if constexpr (requires { net.IdentRessourceDemandeur; }) {
    a.GenreDemandeur = ddrProfesseur;
    a.NumeroDemandeur = this->Lire(b->XiRessource, net.IdentRessourceDemandeur, RegleObligatoire, erreurs);
  } else {
    a.GenreDemandeur = static_cast<TypeDemandeurDemandeReservation>(net.GenreDemandeur & 0xFF);
    TXiClientServeur_* demandeurs = TableDemandeur(b, a.GenreDemandeur);
    a.NumeroDemandeur = demandeurs ? this->Lire(demandeurs, net.IdentNumeroDemandeur, RegleObligatoire, erreurs) : 0;
  }
  // The period of that rank (from 0) in its calendar; none when it has none.
  const uint32_t calendrier = this->Lire(b->XiCalendrier, net.IdentCalendrier, RegleTolerante, erreurs);
  a.NumeroPeriodeCalendrier = calendrier ? b->XiPeriode->ChercherParOrdre(calendrier, net.PeriodeCalendrier + 1) : 0;
  a.NumeroSite = this->Lire(b->XiSite, net.IdentSite, RegleOptionnelle, erreurs);
  a.NumeroCours = this->Lire(b->XiCours, net.IdentCours, RegleOptionnelle, erreurs);
  a.TraiteePar = this->Lire(b->XiCopieUtilisateur, net.IdentTraiteePar, RegleTolerante, erreurs);
  a.TransfererPar = this->Lire(b->XiCopieUtilisateur, net.IdentTransfererPar, RegleTolerante, erreurs);
  if constexpr (requires { net.Place; }) {
    if (a.NumeroCours == 0 && a.EtatDemande == tdrDemandeAttente) {
      constexpr bool avant8_5 = requires { net.IdentRessourceDemandeur; };
      erreurs = TRef<IResultat>(korvo::CreerRef<TErreurAbandonLectureArticle>(
          LireChaine(avant8_5 ? NetTableZK_DemandesReservation_RS_AbandonCoursEgal
                              : NetTableZK_DemandesReservation_RS_AbandonCoursEgale)));
      return;
    }
    if (FAction) {
      FAction->Init();
      if (a.EtatDemande != tdrDemandeAttente)
        FAction->SetInfos(static_cast<int32_t>(net.DureeDemande), net.IdentMatiere, static_cast<int32_t>(net.Place),
                          net.IdentTypologie);
    }
  } else {
    if (FAction) FAction->SetInfos(net.IdentHistoriqueCours);
  }
}

template class TNetDemandeReservationAncienne<TypeNetDemandeReservationAvant8_5_0,
                                              TActionPostLectureCreationHistoriqueCours>;
template class TNetDemandeReservationAncienne<TypeNetDemandeReservationAvant9_0_0,
                                              TActionPostLectureCreationHistoriqueCours>;
template class TNetDemandeReservationAncienne<TypeNetDemandeReservationAvant10_0_0,
                                              TActionPostLectureMAJHistoriqueCours>;
template class TNetDemandeReservationAncienne<TypeNetDemandeReservationAvant11_0_0,
                                              TActionPostLectureMAJHistoriqueCours>;

bool TNetDemandeReservation::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_DEMANDERESERVATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "GENREDEMANDEUR", 50);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCEDEMANDEUR", true);
  Colonne<TStructureChampDomaine>(t, "DOMAINEDEMANDE", false);
  Colonne<TStructureChampCardinal>(t, "EFFECTIF", false);
  Colonne<TStructureChampReference>(t, "IDENTSITE", false);
  Colonne<TStructureChampReference>(t, "IDENTPERIODECALENDRIER", false);
  Colonne<TStructureChampChaine>(t, "ETATLORSDEMANDE", 50);
  Colonne<TStructureChampDate>(t, "DATEDEMANDE", false);
  Colonne<TStructureChampChaine>(t, "ETATDEMANDE", 50);
  Colonne<TStructureChampDate>(t, "DATEREPONSE", false);
  Colonne<TStructureChampReference>(t, "IDENTTRAITEEPAR", false);
  Colonne<TStructureChampReference>(t, "IDENTCOURS", false);
  Colonne<TStructureChampChaine>(t, "COMMENTAIREDEMANDEUR", 255);
  Colonne<TStructureChampChaine>(t, "MOTIFTRANSFERT", 255);
  Colonne<TStructureChampReference>(t, "IDENTTRANSFERERPAR", false);
  t.SetContraintePK("PK_ZEK_DEMANDERESERVATION", {"IDENT"});
  t.AjouterContrainteFK("FK_DEMANDERESERVATIONSITE", "IDENTSITE", DescriptionTable(tables, "TXiSite"));
  t.AjouterContrainteFK("FK_DEMANDERESERVATIONCOURS", "IDENTCOURS", DescriptionTable(tables, "TXiCours"));
  t.AjouterContrainteFK("FK_DEMANDERESERVTRAITEEPAR", "IDENTTRAITEEPAR",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterContrainteFK("FK_DEMANDERESERVTRANSFERPAR", "IDENTTRANSFERERPAR",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterContrainteFK("FK_DEMANDERESERVPERIODE", "IDENTPERIODECALENDRIER", DescriptionTable(tables, "TXiPeriode"));
  return true;
}

void TNetDemandeReservation::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetDemandeReservation& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENREDEMANDEUR", NomDemandeurDemandeReservation(static_cast<uint8_t>(net.GenreDemandeur)));
  ValeurColonne(c, "IDENTRESSOURCEDEMANDEUR", int64_t{net.IdentNumeroDemandeur});
  ValeurColonne(c, "ETATLORSDEMANDE", NomEtatLorsDemande(static_cast<uint8_t>(net.EtatLorsDemande)));
  ValeurColonne(c, "ETATDEMANDE", NomEtatDemandeReservation(static_cast<uint8_t>(net.EtatDemande)));
}

// ---- History ----

// The duration scaled with signed 32-bit arithmetic (multiplication first, truncation toward zero).
void ConvertirHistoriqueSelonGrille(TBaseXiZK* base, TypeDemandeReservationHistoriqueCours& h) {
  TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(base);
  if (!conversion || conversion->PlacesParHeureAConvertir() == 0) return;
  const int32_t pph = base->ParametresTemps->PlacesParHeure();
  h.DureeDemande = static_cast<int32_t>(static_cast<uint32_t>(pph) * static_cast<uint32_t>(h.DureeDemande)) /
                   conversion->PlacesParHeureAConvertir();
  if (h.Place == TXiDemandeReservationHistoriqueCours::PlaceIndefinie()) return;
  int32_t place = 0;
  h.Place = conversion->ConvertirPlace(h.Place, h.DureeDemande, place)
                ? place
                : TXiDemandeReservationHistoriqueCours::PlaceIndefinie();
}

template <class N>
void TNetDemandeReservationHistoriqueCours_Base<N>::NetVersArticle(const N& net,
                                                                   TypeDemandeReservationHistoriqueCours& a,
                                                                   TRef<IResultat>& erreurs) {
  TBaseXiZK* b = this->BaseXiZK();
  CopierChampsCommuns(net, a);
  if constexpr (requires { net.IdentNumeroDemande; })
    a.NumeroDemande = this->Lire(b->XiDemandeReservation, net.IdentNumeroDemande, RegleOptionnelle, erreurs);
  else
    a.NumeroDemande = 0;
  a.NumeroTypologie = this->Lire(b->XiTypologieCours, net.IdentTypologie, RegleOptionnelle, erreurs);
  a.NumeroMatiere = this->Lire(b->XiMatiere, net.IdentMatiere, RegleOptionnelle, erreurs);
  ConvertirHistoriqueSelonGrille(b, a);
}

template <class N>
void TNetDemandeReservationHistoriqueCours_Base<N>::ArticleVersNet(const TypeDemandeReservationHistoriqueCours& a,
                                                                   N& net, TRef<IResultat>& erreurs) {
  if constexpr (!requires { net.IdentNumeroDemande; }) {
    LeverErreurNet<EExceptionSerialisationArticle>(Format(NetXiZK_RS_StructureAncienne, {this->GetNom()}));
  } else {
    TBaseXiZK* b = this->BaseXiZK();
    CopierChampsCommuns(a, net);
    net.IdentNumeroDemande = this->Ecrire(b->XiDemandeReservation, a.NumeroDemande, RegleOptionnelle, erreurs);
    net.IdentTypologie = this->Ecrire(b->XiTypologieCours, a.NumeroTypologie, RegleOptionnelle, erreurs);
    net.IdentMatiere = this->Ecrire(b->XiMatiere, a.NumeroMatiere, RegleOptionnelle, erreurs);
  }
}

template class TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCours>;
template class TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCoursAvant11_0_0>;

bool TNetDemandeReservationHistoriqueCours::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                TStructureTable& t) {
  t.SetNomTable("ZEK_DEMANDERESERVATIONHISCOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTDEMANDE", false);
  Colonne<TStructureChampInteger>(t, "DUREEDEMANDE", false);
  Colonne<TStructureChampReference>(t, "IDENTTYPOLOGIE", false);
  Colonne<TStructureChampReference>(t, "IDENTMATIERE", false);
  Colonne<TStructureChampInteger>(t, "PLACE", false);
  t.SetContraintePK("PK_ZEK_DEMANDERESERVATIONHIS", {"IDENT"});
  t.AjouterContrainteFK("FK_DEMANDEHISTORIQUEDEMA", "IDENTDEMANDE", DescriptionTable(tables, "TXiDemandeReservation"));
  t.AjouterContrainteFK("FK_DEMANDEHISTORIQUETYPO", "IDENTTYPOLOGIE", DescriptionTable(tables, "TXiTypologieCours"));
  t.AjouterContrainteFK("FK_DEMANDEHISTORIQUEMATIERE", "IDENTMATIERE", DescriptionTable(tables, "TXiMatiere"));
  return true;
}

// ---- Recipients ----

void TNetRelationDemandeReservationDestinataire::NetVersArticle(
    const TypeNetRelationDemandeReservationDestinataire& net, TypeRelationDemandeReservationDestinataire& a,
    TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroDemandeReservation =
      Lire(BaseXiZK()->XiDemandeReservation, net.IdentDemandeReservation, RegleObligatoire, erreurs);
  LireAdministre(BaseXiZK(), net.NetDestinataire, a.Destinataire, erreurs, Table(), GetNom());
}

void TNetRelationDemandeReservationDestinataire::ArticleVersNet(const TypeRelationDemandeReservationDestinataire& a,
                                                                TypeNetRelationDemandeReservationDestinataire& net,
                                                                TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentDemandeReservation =
      Ecrire(BaseXiZK()->XiDemandeReservation, a.NumeroDemandeReservation, RegleObligatoire, erreurs);
  EcrireAdministre(BaseXiZK(), a.Destinataire, net.NetDestinataire, erreurs, Table(), GetNom());
}

bool TNetRelationDemandeReservationDestinataire::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                     TStructureTable& t) {
  t.SetNomTable("ZEK_REL_DEMANDERESDESTIN");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTDEMANDERESERVATION", true);
  Colonne<TStructureChampChaine>(t, "GENREDESTINATAIRE", 25, true);
  Colonne<TStructureChampReference>(t, "IDENTUTILISATEUR", false);
  Colonne<TStructureChampReference>(t, "IDENTGROUPE", false);
  t.SetContraintePK("PK_ZEK_DEMANDERESDESTIN", {"IDENT"});
  t.AjouterContrainteFK("FK_DEMANDERESDESTINDEMANDERES", "IDENTDEMANDERESERVATION",
                        DescriptionTable(tables, "TXiDemandeReservation"));
  t.AjouterContrainteFK("FK_DEMANDERESDESTIN_USER", "IDENTUTILISATEUR",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterContrainteFK("FK_DEMANDERESDESTIN_GRPUSER", "IDENTGROUPE",
                        DescriptionTable(tables, "TXiCopieGroupeUtilisateur"));
  return true;
}

void TNetRelationDemandeReservationDestinataire::RemplirLigneSQLType(
    TDictionnaireStructureChamp& c, const TypeNetRelationDemandeReservationDestinataire& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  RemplirColonnesAdministre(c, net.NetDestinataire, "GENREDESTINATAIRE");
}

void TNetRelationDemandeReservationDestinataire::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  if (!BaseXiZK() || TypeVersion::ComparerNumeros(VersionInscription().Numeros, std::vector<uint8_t>{10, 0, 1}) >= 0)
    return;
  dictionnaire.AjouterConvertisseur(std::string(kConvertisseurDroitsAccesDemande),
                                    korvo::Creer<TConvertisseurDroitsAccesDemandeAvant10_0_1>(BaseXiZK()).release());
}

TRef<IResultat> TConvertisseurDroitsAccesDemandeAvant10_0_1::TraiterPostLecture() {
  TXiRelationDemandeReservationDestinataire* destinataires = FBaseXiZK->XiRelationDemandeReservationDestinataire;
  TXiCopieUtilisateur* copies = FBaseXiZK->XiCopieUtilisateur;
  std::vector<uint32_t> numeros;
  for (uint32_t numero : *destinataires) numeros.push_back(numero);
  for (uint32_t numero : numeros) {
    const TypeRelationDemandeReservationDestinataire* d = destinataires->Contenu(numero);
    if (!d || d->Destinataire.Genre != User) continue;
    const TypeCopieUtilisateur* copie = copies->Contenu(d->Destinataire.NumeroAdministre);
    if (!copie) continue;
    if (destinataires->Chercher(d->NumeroDemandeReservation, TypeAdministre{Grp, copie->NoCopieGroupe}) != 0)
      destinataires->Supprimer(numero);
  }
  return nullptr;
}

// ---- History resources, course relations ----

void TNetRelationDemandeReservationHistoriqueCoursRessource::NetVersArticle(
    const TypeNetRelationDemandeReservationHistoriqueCoursRessource& net,
    TypeRelationDemandeReservationHistoriqueCoursRessource& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(net, a);
  a.NumeroDemandeReservationHistoriqueCours = Lire(
      b->XiDemandeReservationHistoriqueCours, net.IdentDemandeReservationHistoriqueCours, RegleObligatoire, erreurs);
  a.NumeroRessource = Lire(b->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
}

void TNetRelationDemandeReservationHistoriqueCoursRessource::ArticleVersNet(
    const TypeRelationDemandeReservationHistoriqueCoursRessource& a,
    TypeNetRelationDemandeReservationHistoriqueCoursRessource& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.IdentDemandeReservationHistoriqueCours = Ecrire(
      b->XiDemandeReservationHistoriqueCours, a.NumeroDemandeReservationHistoriqueCours, RegleObligatoire, erreurs);
  net.IdentRessource = Ecrire(b->XiRessource, a.NumeroRessource, RegleObligatoire, erreurs);
}

void TNetRelationDemandeReservationHistoriqueCoursRessource::RemplirLigneSQLType(
    TDictionnaireStructureChamp& champs, const TypeNetRelationDemandeReservationHistoriqueCoursRessource& net) {
  RemplirLigneSQLDepuisChamps(champs, net);
  ValeurColonne(champs, "IDENTDEMANDERESHISTOCOURS", int64_t{net.IdentDemandeReservationHistoriqueCours});
}

bool TNetRelationDemandeReservationHistoriqueCoursRessource::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                                 TStructureTable& t) {
  t.SetNomTable("ZEK_REL_DEMANDERESHISTCOURSRES");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTDEMANDERESHISTOCOURS", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", true);
  Colonne<TStructureChampDomaine>(t, "DOMAINERESSOURCE", false);
  t.SetContraintePK("PK_ZEK_REL_DEMRESHISTO", {"IDENT"});
  t.AjouterContrainteFK("FK_REL_DEMRESHISTOHISTO", "IDENTDEMANDERESHISTOCOURS",
                        DescriptionTable(tables, "TXiDemandeReservationHistoriqueCours"));
  t.AjouterContrainteFK("FK_REL_DEMRESHISTORESS", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  return true;
}

void TNetRelationDemandeReservationRelationCours::NetVersArticle(
    const TypeNetRelationDemandeReservationRelationCours& net, TypeRelationDemandeReservationRelationCours& a,
    TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroDemandeReservation =
      Lire(BaseXiZK()->XiDemandeReservation, net.IdentDemandeReservation, RegleObligatoire, erreurs);
  a.NumeroRelationCours = Lire(BaseXiZK()->XiRelationCours, net.IdentRelationCours, RegleObligatoire, erreurs);
}

void TNetRelationDemandeReservationRelationCours::ArticleVersNet(const TypeRelationDemandeReservationRelationCours& a,
                                                                 TypeNetRelationDemandeReservationRelationCours& net,
                                                                 TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentDemandeReservation =
      Ecrire(BaseXiZK()->XiDemandeReservation, a.NumeroDemandeReservation, RegleObligatoire, erreurs);
  net.IdentRelationCours = Ecrire(BaseXiZK()->XiRelationCours, a.NumeroRelationCours, RegleObligatoire, erreurs);
}

bool TNetRelationDemandeReservationRelationCours::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                      TStructureTable& t) {
  t.SetNomTable("ZEK_REL_DEMRESERVRELCOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTDEMANDERESERVATION", true);
  Colonne<TStructureChampReference>(t, "IDENTRELATIONCOURS", true);
  t.SetContraintePK("PK_ZEKREL_DEMRESRELCOURS", {"IDENT"});
  t.AjouterContrainteFK("FK_REL_DEMRESDEMANDE", "IDENTDEMANDERESERVATION",
                        DescriptionTable(tables, "TXiDemandeReservation"));
  t.AjouterContrainteFK("FK_REL_DEMRESRELATIONCOURS", "IDENTRELATIONCOURS",
                        DescriptionTable(tables, "TXiRelationCours"));
  return true;
}

// ---- Initial rooms ----

void TNetRelationDemandeReservationSalleInitiale::NetVersArticle(
    const TypeNetRelationDemandeReservationSalleInitiale& net, TypeRelationDemandeReservationSalleInitiale& a,
    TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroDemandeReservation =
      Lire(BaseXiZK()->XiDemandeReservation, net.IdentDemandeReservation, RegleObligatoire, erreurs);
  a.NumeroRessource = Lire(BaseXiZK()->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  a.EtatRessourceDemande = static_cast<TypeEtatRessourceDemande>(net.EtatRessourceDemande);
}

// The weeks are not kept in memory: written empty.
void TNetRelationDemandeReservationSalleInitiale::ArticleVersNet(const TypeRelationDemandeReservationSalleInitiale& a,
                                                                 TypeNetRelationDemandeReservationSalleInitiale& net,
                                                                 TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentDemandeReservation =
      Ecrire(BaseXiZK()->XiDemandeReservation, a.NumeroDemandeReservation, RegleObligatoire, erreurs);
  net.IdentRessource = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource, RegleObligatoire, erreurs);
  net.EtatRessourceDemande = a.EtatRessourceDemande;
}

bool TNetRelationDemandeReservationSalleInitiale::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                      TStructureTable& t) {
  t.SetNomTable("ZEK_REL_DEMANDERESSALLEINITIAL");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTDEMANDERESERVATION", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", true);
  Colonne<TStructureChampChaine>(t, "ETATRESSOURCEDEMANDE", 50);
  t.SetContraintePK("PK_ZEK_DEMANDERESERVATIONRESS", {"IDENT"});
  t.AjouterContrainteFK("FK_DEMANDERESRESSEDEMANDERES", "IDENTDEMANDERESERVATION",
                        DescriptionTable(tables, "TXiDemandeReservation"));
  t.AjouterContrainteFK("FK_DEMANDERESERVATIONRESSRESS", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  return true;
}

void TNetRelationDemandeReservationSalleInitiale::RemplirLigneSQLType(
    TDictionnaireStructureChamp& c, const TypeNetRelationDemandeReservationSalleInitiale& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "ETATRESSOURCEDEMANDE", NomEtatRessourceDemande(net.EtatRessourceDemande));
}

void TNetRelationDemandeReservationSalleInitialeAvant9_0_0::InscrireConvertisseurs(
    TDictionnaireConvertisseurs& dictionnaire) {
  dictionnaire.AjouterConvertisseur(std::string(kConvertisseurDemandeReservationAvant900),
                                    korvo::Creer<TConvertionDemandeReservationAvant900>().release());
}

void TNetRelationDemandeReservationSalleInitialeAvant9_0_0::Abandonner(TRef<IResultat>& erreurs,
                                                                       const TChaineRessource& motif, int raison) {
  if (raison >= 0 && Dictionnaire())
    if (TRef<IInterface> c = Dictionnaire()->Get(kConvertisseurDemandeReservationAvant900))
      if (auto* conversion = dynamic_cast<TConvertionDemandeReservationAvant900*>(c.get()))
        conversion->AddRaison(static_cast<uint8_t>(raison));
  erreurs = TRef<IResultat>(korvo::CreerRef<TErreurAbandonLectureArticle>(LireChaine(motif)));
}

// The request and its history are read from memory: the requests' section comes first in our files; in an older
// file that ordered them otherwise, the request is not found and the room is dropped as a request without course.
void TNetRelationDemandeReservationSalleInitialeAvant9_0_0::NetVersArticle(
    const TypeNetRelationDemandeReservationSalleInitiale& net, TypeRelationDemandeReservationSalleInitiale& a,
    TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  a.Ident = net.Ident;
  a.NumeroRessource = Lire(b->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  a.NumeroDemandeReservation = Lire(b->XiDemandeReservation, net.IdentDemandeReservation, RegleTolerante, erreurs);
  const TypeDemandeReservation* demande = b->XiDemandeReservation->Contenu(a.NumeroDemandeReservation);
  if (!demande) {
    Abandonner(erreurs, NetTableZK_DemandesReservation_RS_AbandonRelation, calDemandeAvecPasDeCoursAssocieAvant900);
    return;
  }
  const bool salle = a.NumeroRessource != 0 && b->XiRessource->GetGenre(a.NumeroRessource) == Salle;
  if (demande->EtatDemande == tdrDemandeAttente && salle &&
      !b->XiRelationDemandeReservationSalleInitiale->ChercherParNumeroDemandeReservation(a.NumeroDemandeReservation)
           .empty()) {
    Abandonner(erreurs, NetTableZK_DemandesReservation_RS_AbandonRelation, calDemandeAvecPlusieurSalleAvant900);
    return;
  }
  if (salle && net.EtatRessourceDemande < erd_Affectes) {
    a.EtatRessourceDemande = static_cast<TypeEtatRessourceDemande>(net.EtatRessourceDemande);
    return;
  }
  if (demande->EtatDemande >= tdrDemandeAnnulee && demande->EtatDemande <= tdrDemandeRefusee && a.NumeroRessource) {
    TXiDemandeReservationHistoriqueCours* historiques = b->XiDemandeReservationHistoriqueCours;
    uint32_t historique = 0;
    for (uint32_t n : *historiques)
      if (historiques->Contenu(n)->NumeroDemande == a.NumeroDemandeReservation) {
        historique = n;
        break;
      }
    if (historique != 0) {
      TypeRelationDemandeReservationHistoriqueCoursRessource r;
      b->XiRelationDemandeReservationHistoriqueCoursRessource->InitialiserArticle(r);
      r.NumeroDemandeReservationHistoriqueCours = historique;
      r.NumeroRessource = a.NumeroRessource;
      r.DomaineRessource = net.DomaineRessource;
      b->XiRelationDemandeReservationHistoriqueCoursRessource->CreerArticle(r);
    }
  }
  Abandonner(erreurs, NetTableZK_DemandesReservation_RS_AbandonHistorique, -1);
}

// ---- Instanciators ----

TNetXi* TInstanciateurDemandeReservation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      InscrireSelonVersion<TNetDemandeReservation, TAncienneStructure<TNetDemandeReservationAvant8_5_0, 8, 5, 0>,
                           TAncienneStructure<TNetDemandeReservationAvant9_0_0, 9, 0, 0>,
                           TAncienneStructure<TNetDemandeReservationAvant10_0_0, 10, 0, 0>,
                           TAncienneStructure<TNetDemandeReservationAvant11_0_0, 11, 0, 0>>(
          netBase, base->XiDemandeReservation, {7, 0, 0, 0}, "DEMRESERVATION");
  const auto ajouterAction = [&]<class N, class A>(TNetDemandeReservationAncienne<N, A>* ancienne) {
    if (!ancienne) return;
    auto action = std::make_unique<A>(ancienne);
    ancienne->SetAction(action.get());
    ancienne->AjouterActionPostLecture(std::move(action));
  };
  ajouterAction(dynamic_cast<TNetDemandeReservationAvant8_5_0*>(net));
  ajouterAction(dynamic_cast<TNetDemandeReservationAvant9_0_0*>(net));
  ajouterAction(dynamic_cast<TNetDemandeReservationAvant10_0_0*>(net));
  ajouterAction(dynamic_cast<TNetDemandeReservationAvant11_0_0*>(net));
  return net;
}

TNetXi* TInstanciateurDemandeReservationHistoriqueCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetDemandeReservationHistoriqueCours,
                              TAncienneStructure<TNetDemandeReservationHistoriqueCoursAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiDemandeReservationHistoriqueCours, {9, 0, 0, 0}, "DEMRESHISTORIQUECOURS");
}

TNetXi* TInstanciateurRelationDemandeReservationDestinataire::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationDemandeReservationDestinataire>(
                    base->XiRelationDemandeReservationDestinataire, {7, 0, 0, 0}, "DEMRESERVATIONDESTINATAIRE")
              : nullptr;
}

TNetXi* TInstanciateurRelationDemandeReservationHistoriqueCoursRessource::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationDemandeReservationHistoriqueCoursRessource>(
                    base->XiRelationDemandeReservationHistoriqueCoursRessource, {9, 0, 0, 0},
                    "RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE")
              : nullptr;
}

TNetXi* TInstanciateurRelationDemandeReservationRelationCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationDemandeReservationRelationCours>(
                    base->XiRelationDemandeReservationRelationCours, {9, 0, 0, 0},
                    "RELATIONDEMANDERESERVATIONRELATIONCOURS")
              : nullptr;
}

TNetXi* TInstanciateurRelationDemandeReservationSalleInitiale::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetRelationDemandeReservationSalleInitiale,
                              TAncienneStructure<TNetRelationDemandeReservationSalleInitialeAvant9_0_0, 9, 0, 0>>(
      netBase, base->XiRelationDemandeReservationSalleInitiale, {7, 0, 0, 0}, "DEMRESERVATIONRESSOURCE");
}

}  // namespace korvo
