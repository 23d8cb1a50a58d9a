#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

namespace {

// Capacities compared with 0 read as unlimited.
int64_t CapaciteRessource(int32_t AEffectif) { return AEffectif == 0 ? INT64_MAX : AEffectif; }

}  // namespace

void VerifierDroitGenreRessource(TypeGenreRessource AGenre) {
  if (!DroitModificationGenreRessource(AGenre)) RefuserRessource<TResultatBaseDroitsInsuffisants>();
}

bool DroitDuGenreRessource(TypeGenreRessource AGenre, bool (*AProfesseur)(), bool (*AClasse)(), bool (*ATD)(),
                           bool (*ASalle)()) {
  switch (AGenre) {
    case Professeur:
      return AProfesseur();
    case Classe:
      return AClasse();
    case TD:
    case Option:
      return ATD();
    case Salle:
      return ASalle();
    case Groupe:
      break;
  }
  return true;
}

bool DroitModificationGenreRessource(TypeGenreRessource AGenre) {
  return DroitDuGenreRessource(AGenre, DroitModifierProfesseurs, DroitModifierClasses, DroitModifierTD,
                               DroitModifierSalles);
}

uint32_t PartitionDeRessource(TBaseXiZK& ABase, uint32_t ARessource) {
  return ABase.XiRelationRessourcePartition->GetPartitionDeRessource(ARessource);
}

uint32_t ChercherDoublon(TBaseXiZK& ABase, TypeGenreRessource AGenre, const std::string& ANom,
                         const std::string& APrenom, const std::string& ACode, uint32_t APartition) {
  TypeRessource cle;
  cle.Genre = AGenre;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  cle.Code = ACode;
  auto& index = *ABase.XiRessource->IndexGenreNomPrenomCode;
  uint32_t n = index.ChercherPremier(cle, 4);
  for (int32_t rang = n ? index.RangDeNumero(n) : 0; n != 0; n = index.NumeroDeRang(++rang)) {
    const TypeRessource* r = ABase.XiRessource->Contenu(n);
    if (!r || r->Genre != AGenre || r->Nom != ANom || r->Prenom != APrenom || r->Code != ACode) break;
    if (PartitionDeRessource(ABase, n) == APartition) return n;
  }
  return 0;
}

TServiceRessource::TServiceRessource(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                     TBaseXiZK* ABaseZK)
    : TServiceDonnee(AListeProxies, ANetBase, ABaseZK) {}

void TServiceRessource::VerifierDroitDistant(uint32_t ANumeroRessource) {
  if (!AppelDistant()) return;
  if (const TypeRessource* r = BaseZK()->XiRessource->Contenu(ANumeroRessource)) VerifierDroitGenreRessource(r->Genre);
}

void TServiceRessource::DeclarerSerialisateursParametres(IInfoServiceInvocable* AInfo) {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TBaseXiZK& b = *BaseZK();
  IInfoServiceInvocable* info = AInfo;
  // Every method's parameters of those names, on that table.
  const auto declarer = [&](std::initializer_list<std::string_view> AParametres, TXiClientServeur_* ATable) {
    DeclarerParametresNumeroArticleParNom(info, AParametres, ATable);
  };
  declarer({"ANumeroRessource", "ANumeroRessource1", "ANumeroRessource2", "ANumeroRessourceScr", "ANumeroRessourceDest",
            "ATableauRessources", "ATableauRessource", "ATableau", "ATableauResultat"},
           b.XiRessource);
  for (const char* m : {"CreerRessource", "Dupliquer"}) {
    DeclarerParametreNumeroArticle(info, m, "ANumeroCree", b.XiRessource);
    DeclarerParametreNumeroArticle(info, m, "ANumeroPartition", b.XiPartition);
  }
  DeclarerParametreNumeroArticle(info, "CreationAutomatiqueTDOptions", "ATableauPartitions.Elements", b.XiPartition);
  DeclarerParametreNumeroArticle(info, "AjouterPartitionsAuTableau", "ATableauPartition.Elements", b.XiPartition);
  DeclarerParametreNumeroArticle(info, "AjouterLien", "ANumeroCree", b.XiLiensPartie);
  declarer({"ANumeroMatiere", "ANumeroMatierePerso", "ATableauMatieres"}, b.XiMatiere);
  DeclarerParametreNumeroArticle(info, "AjouterMatiere", "ANumeroRelationCreee", b.XiRelationRessourceMatiere);
  declarer({"ATableauGroupes"}, b.XiCopieGroupeUtilisateur);
  declarer({"ATableauUsers", "ANumeroCopieUtilisateur"}, b.XiCopieUtilisateur);
  declarer({"ANumeroCalendrier"}, b.XiCalendrier);
  declarer({"ANumeroProtectionRessource"}, b.XiProtectionRessource);
  TNetXi* stockees =
      NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(b.XiRessource))) : nullptr;
  DeclarerSerialisateurArticle<TypeRessource>(info, "Modifier", "ARessource", stockees);
}

void TServiceRessource::DefinirProxies() {
  DeclarerSerialisateursParametres();
  AjouterProxy(Creer<TProxyServiceRessource<IServiceRessource>>(this, this).release());
}

// ---- The shared steps ----

TypeRessource TServiceRessource::LireRessourceModifiable(uint32_t ANumeroRessource) {
  TXiRessource* xi = BaseZK()->XiRessource;
  VerifierModificationAutorisee(xi, ANumeroRessource);
  TypeRessource r;
  xi->LireArticleExistant(ANumeroRessource, r);
  VerifierDroitGenreRessource(r.Genre);
  return r;
}

void TServiceRessource::Ecrire(uint32_t ANumeroRessource, const TypeRessource& ARessource) {
  BaseZK()->XiRessource->ModifierArticle(ANumeroRessource, ARessource);
}

// ---- Whole record, name and code ----

void TServiceRessource::Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) {
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiRessource, ANumeroRessource);
  TypeRessource stocke;
  b.XiRessource->LireArticleExistant(ANumeroRessource, stocke);
  // The genre is not the client's to change, and the right is the stored genre's.
  if (ARessource.Genre != stocke.Genre) DeclencherContexteIncorrect();
  VerifierDroitGenreRessource(stocke.Genre);
  if (AppelDistant() && RessourceEstProtegee(ANumeroRessource)) RefuserRessource<TResultatBaseArticleProtege>();
  const uint32_t doublon = ChercherDoublon(b, stocke.Genre, ARessource.Nom, ARessource.Prenom, ARessource.Code,
                                           PartitionDeRessource(b, ANumeroRessource));
  if (doublon != 0 && doublon != ANumeroRessource) RefuserRessource<TResultatBaseCreationImpossible>();
  ARessource.Ident = stocke.Ident;
  Ecrire(ANumeroRessource, ARessource);
}

void TServiceRessource::ModifierIdentite(uint32_t ANumeroRessource, const std::string& AValeur,
                                         std::string TypeRessource::*AChamp) {
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiRessource, ANumeroRessource);
  TypeRessource r;
  b.XiRessource->LireArticleExistant(ANumeroRessource, r);
  if (r.*AChamp == AValeur) return;
  VerifierDroitGenreRessource(r.Genre);
  EnTransaction([&] {
    r.*AChamp = AValeur;
    const uint32_t doublon =
        ChercherDoublon(b, r.Genre, r.Nom, r.Prenom, r.Code, PartitionDeRessource(b, ANumeroRessource));
    if (doublon != 0 && doublon != ANumeroRessource) RefuserRessource<TResultatBaseCreationImpossible>();
    Ecrire(ANumeroRessource, r);
    // The copies of the code and name in the resource relations (both sides for a relation with itself).
    TXiRelationRessources& relations = *b.XiRelationRessources;
    TRef<IEditionResultatOperationTableau> resultat = CreerResultatModificationTableau(false);
    const std::vector<uint32_t> numeros = relations.RelationsDeRessource(ANumeroRessource);
    IgnorerResultat(OperationTableau(resultat.get(), &relations, numeros, OOT_AnnulerSiErreur,
                                     [&](uint32_t n) {
                                       TypeRelationRessources rel = *relations.Contenu(n);
                                       if (rel.NumeroRessource1 == ANumeroRessource) {
                                         rel.NomRessource1 = r.Nom;
                                         rel.CodeRessource1 = r.Code;
                                       }
                                       if (rel.NumeroRessource2 == ANumeroRessource) {
                                         rel.NomRessource2 = r.Nom;
                                         rel.CodeRessource2 = r.Code;
                                       }
                                       relations.ModifierArticle(n, rel);
                                     }),
                    "copies du nom dans les relations : un échec annule le lot et est levé");
  });
}

void TServiceRessource::ModifierNom(uint32_t ANumeroRessource, const std::string& ANom) {
  ModifierIdentite(ANumeroRessource, ANom, &TypeRessource::Nom);
}

void TServiceRessource::ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) {
  ModifierIdentite(ANumeroRessource, ACode, &TypeRessource::Code);
}

TRef<IResultat> TServiceRessource::ModifierNomTableau(const TTableau& ATableauRessources, const std::string& ANom,
                                                      TypeOptionOperationTableau AOption) {
  return TableauEnUneTransaction(ATableauRessources, AOption, [&](uint32_t n) { ModifierNom(n, ANom); });
}

TRef<IResultat> TServiceRessource::ModifierCodeTableau(const TTableau& ATableauRessources, const std::string& ACode,
                                                       TypeOptionOperationTableau AOption) {
  return TableauEnUneTransaction(ATableauRessources, AOption, [&](uint32_t n) { ModifierCode(n, ACode); });
}

// ---- Simple fields ----

void TServiceRessource::ModifierLibelleLong(uint32_t ANumeroRessource, const std::string& ALibelle) {
  TypeRessource r;
  BaseZK()->XiRessource->LireArticleExistant(ANumeroRessource, r);
  if (r.Genre == Professeur || r.Genre == Groupe) DeclencherContexteIncorrect();
  VerifierDroitGenreRessource(r.Genre);
  r.LibelleLong = ALibelle;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) {
  TypeRessource r = LireRessourceModifiable(ANumeroRessource);
  if (AMaxHeuresJour < 0 || AMaxHeuresJour > BaseZK()->ParametresTemps->GetPlacesParJour())
    RefuserRessource<TResultatBaseModificationElementImpossible>();
  r.MaxHeuresJour = AMaxHeuresJour;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) {
  TypeRessource r = LireRessourceModifiable(ANumeroRessource);
  const TParametresTemps& temps = *BaseZK()->ParametresTemps;
  const int32_t places = temps.NombrePlacesSemaine();
  if (AMaxHeuresHebdo < 0 || AMaxHeuresHebdo > places) RefuserRessource<TResultatBaseModificationElementImpossible>();
  r.MaxHeuresHebdo = AMaxHeuresHebdo;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) {
  TypeRessource r = LireRessourceModifiable(ANumeroRessource);
  if (RessourceEstProtegee(ANumeroRessource)) RefuserRessource<TResultatBaseArticleProtege>();
  if (r.EstPublie == AEstPublie) return;
  r.EstPublie = AEstPublie;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                            uint32_t ANumeroCopieUtilisateur) {
  TypeRessource r = LireRessourceModifiable(ANumeroRessource);
  r.Protection = AProtection;
  r.Proprietaire = ANumeroCopieUtilisateur;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) {
  TypeRessource r = LireRessourceModifiable(ANumeroRessource);
  r.Proprietaire = ANumeroCopieUtilisateur;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) {
  TXiRessource* xi = BaseZK()->XiRessource;
  VerifierModificationAutorisee(xi, ANumeroRessource);
  TypeRessource r;
  xi->LireArticleExistant(ANumeroRessource, r);
  VerifierDroitDistant(ANumeroRessource);
  const TypeDomaine domaine = AAjout ? r.DomaineModifie + ADomaine : r.DomaineModifie - ADomaine;
  if (domaine == r.DomaineModifie) return;
  r.DomaineModifie = domaine;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::ModifierPeriodeVeskDeporte(uint32_t ANumeroRessource,
                                                   TypePeriodeVeskDeporte APeriodeVeskDeporte) {
  TypeRessource r;
  BaseZK()->XiRessource->LireArticleExistant(ANumeroRessource, r);
  if (r.Genre != Salle) DeclencherContexteIncorrect();
  VerifierDroitGenreRessource(Salle);
  r.PeriodeVeskDeporte = APeriodeVeskDeporte;
  Ecrire(ANumeroRessource, r);
}

void TServiceRessource::ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierModificationAutorisee(b.XiRessource, ANumeroRessource);
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    if (r.Genre == Professeur) DeclencherContexteIncorrect();
    VerifierDroitGenreRessource(r.Genre);
    if (AEffectif < 0 || AEffectif > 99999) RefuserRessource<TResultatBaseModificationImpossible>();
    if (RessourceEstProtegee(ANumeroRessource)) RefuserRessource<TResultatBaseArticleProtege>();
    if (const TRequetesZK* requetes = RequetesZK(b); requetes && r.Genre == Salle) {
      // A multiple room never holds more than the smallest of its rooms.
      const TRequetesSalles& salles = *requetes->Salles;
      const int64_t capacite = CapaciteRessource(AEffectif);
      if (const uint32_t mere = salles.SalleMultipleDeSalle(ANumeroRessource))
        if (CapaciteRessource(b.XiRessource->Contenu(mere)->EffectifSaisi) > capacite)
          RefuserRessource<TResultatBaseModificationElementImpossible>();
      if (r.NombreSalles > 1)
        for (uint32_t s : salles.ListeSallesDeSalleMultiple(ANumeroRessource))
          if (CapaciteRessource(b.XiRessource->Contenu(s)->EffectifSaisi) < capacite)
            RefuserRessource<TResultatBaseModificationElementImpossible>();
    }
    r.EffectifSaisi = AEffectif;
    Ecrire(ANumeroRessource, r);
  });
}

void TServiceRessource::ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    if (ANumeroCalendrier != 0) std::ignore = b.XiCalendrier->ArticleExistant(ANumeroCalendrier);
    VerifierModificationAutorisee(b.XiRessource, ANumeroRessource);
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    if (!EstGenreDeClasse(r.Genre)) DeclencherContexteIncorrect();
    if (!(r.Genre == TypeGenreRessource::Classe ? DroitModifierClasses() : DroitModifierTD()))
      RefuserRessource<TResultatBaseModificationImpossible>();
    const uint32_t calendrier = ANumeroCalendrier != 0 ? ANumeroCalendrier : b.XiCalendrier->NumeroParDefaut();
    if (calendrier == r.NumeroCalendrier) return;
    r.NumeroCalendrier = calendrier;
    Ecrire(ANumeroRessource, r);
    // The curricula follow the periods of the former calendar.
    Exiger(ServiceDeBase<IServiceRessourceCursus>(b)->EnleverTousLesCursusDeLaRessource(ANumeroRessource,
                                                                                        OOT_AnnulerSiErreur));
  });
}

void TServiceRessource::ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) {
  TXiRessource& xi = *BaseZK()->XiRessource;
  TypeRessource r;
  xi.LireArticleExistant(ANumeroRessource, r);
  VerifierDroitGenreRessource(r.Genre);
  if (!AIdentifiant.empty()) {
    TypeRessource cle;
    cle.Genre = r.Genre;
    cle.Identifiant = AIdentifiant;
    // Already held by a resource of the genre: left as it is, without failure.
    if (xi.IndexGenreIdentifiant->ChercherPremier(cle, 2) != 0) return;
    if (EstGenreDeClasse(r.Genre))
      for (TypeGenreRessource g : {TypeGenreRessource::Classe, TD, Option}) {
        if (g == r.Genre) continue;
        cle.Genre = g;
        if (xi.IndexGenreIdentifiant->ChercherPremier(cle, 2) != 0)
          RefuserRessource<TResultatBaseModificationImpossible>();
      }
  }
  r.Identifiant = AIdentifiant;
  Ecrire(ANumeroRessource, r);
}

// ---- Field batches ----

TRef<IResultat> TServiceRessource::ModifierCouleurTableau(const TTableau& ATableauRessources, TColor ACouleur,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) {
    if (!DroitModifierClasses()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
    TXiRessource* xi = BaseZK()->XiRessource;
    VerifierModificationAutorisee(xi, n);
    TypeRessource r;
    xi->LireArticleExistant(n, r);
    // Teachers and rooms keep their colour.
    if (r.Genre == Professeur || r.Genre == Salle) return;
    r.Couleur = ACouleur;
    Ecrire(n, r);
  });
}

TRef<IResultat> TServiceRessource::ModifierMHJDuTableau(const TTableau& ATableauRessources, int32_t AMaxHeuresJour,
                                                        TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierMaxHeuresJour(n, AMaxHeuresJour); });
}

TRef<IResultat> TServiceRessource::ModifierMHHDuTableau(const TTableau& ATableauRessources, int32_t AMaxHeuresHebdo,
                                                        TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierMaxHeuresHebdo(n, AMaxHeuresHebdo); });
}

TRef<IResultat> TServiceRessource::ModifierEffectifDuTableau(const TTableau& ATableauRessources, int32_t AEffectif,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierEffectifSaisi(n, AEffectif); });
}

TRef<IResultat> TServiceRessource::ModifierPublicationTableau(const TTableau& ATableauRessources, bool AEstPublie,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierPublication(n, AEstPublie); });
}

TRef<IResultat> TServiceRessource::ModifierAccesLimiteTableau(const TTableau& ATableauRessources,
                                                              TypeProtectionAcces AProtection,
                                                              uint32_t ANumeroCopieUtilisateur,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption,
                 [&](uint32_t n) { ModifierAccesLimite(n, AProtection, ANumeroCopieUtilisateur); });
}

TRef<IResultat> TServiceRessource::ModifierCalendrierDuTableau(const TTableau& ATableauRessources,
                                                               uint32_t ANumeroCalendrier,
                                                               TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierCalendrier(n, ANumeroCalendrier); });
}

TRef<IResultat> TServiceRessource::ModifierProprioTableau(const TTableau& ATableauRessources,
                                                          uint32_t ANumeroCopieUtilisateur,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); });
}

TRef<IResultat> TServiceRessource::EffacerIdentifiantTableau(const TTableau& ATableauRessources,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierIdentifiant(n, {}); });
}

TRef<IResultat> TServiceRessource::ModifierMemoTableau(const TTableau& ATableau, const std::string& AMemo,
                                                       TypeOptionOperationTableau AOption) {
  VerifierDroitGenreRessource(Salle);
  return Tableau(ATableau, AOption, [&](uint32_t n) {
    TypeRessource r;
    BaseZK()->XiRessource->LireArticleExistant(n, r);
    if (r.Genre != Salle) DeclencherContexteIncorrect();
    r.Memo = AMemo;
    Ecrire(n, r);
  });
}

TRef<IResultat> TServiceRessource::ModifierTelephoneTableau(const TTableau& ATableau, const std::string& ATelephone,
                                                            TypeOptionOperationTableau AOption) {
  VerifierDroitGenreRessource(Salle);
  return Tableau(ATableau, AOption, [&](uint32_t n) {
    TypeRessource r;
    BaseZK()->XiRessource->LireArticleExistant(n, r);
    if (r.Genre != Salle) DeclencherContexteIncorrect();
    r.Telephone.Fixe = ATelephone;
    Ecrire(n, r);
  });
}

// ---- Availabilities ----

TRef<IResultat> TServiceRessource::DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t ANumeroRessourceScr,
                                                                                       uint32_t ANumeroRessourceDest) {
  IgnorerResultat(CopierDisponibilitesRessource(ANumeroRessourceScr, ANumeroRessourceDest),
                  "disponibilités copiées : un refus est levé, la réponse est vide");
  return nullptr;
}

// A place interval [Debut, Fin] of the week.
struct TIntervallePlaces {
  int32_t Debut, Fin;
};

struct TDemandeDisponibilite {
  std::vector<TIntervallePlaces> Intervalles;
  TypeRessource Ressource;
  TypeDomaine Semaines;
};

// The request checked against the grid (days its columns, places within the day), then cut into intervals: one
// when it stays in one day or covers whole days, else one per day.
std::vector<TIntervallePlaces> TServiceRessource::IntervallesDemandes(TypeGenreDisponibilite AGenreDispo,
                                                                      int32_t APremierJour, int32_t ADernierJour,
                                                                      int32_t APlaceJourDebut, int32_t APlaceJourFin) {
  const TParametresTemps& temps = *BaseZK()->ParametresTemps;
  const int32_t m = temps.GetPlacesParJour(), jours = temps.GetJoursOuvres().Count();
  if (AGenreDispo != GRVoeu && AGenreDispo != GRDisponibilite) DeclencherContexteIncorrect();
  if (APremierJour < 0 || ADernierJour >= jours || APremierJour > ADernierJour || APlaceJourDebut < 0 ||
      APlaceJourFin >= m || APlaceJourDebut > APlaceJourFin)
    RefuserRessource<TResultatBaseModificationElementImpossible>();
  std::vector<TIntervallePlaces> intervalles;
  if (APremierJour == ADernierJour || (APlaceJourDebut == 0 && APlaceJourFin == m - 1))
    intervalles.push_back({APremierJour * m + APlaceJourDebut, ADernierJour * m + APlaceJourFin});
  else
    for (int32_t d = APremierJour; d <= ADernierJour; ++d)
      intervalles.push_back({d * m + APlaceJourDebut, d * m + APlaceJourFin});
  return intervalles;
}

// The common start: the request checked, the existence and right checks, then protection (reported, not raised:
// false); the weeks asked for less the locked weeks.
bool TServiceRessource::DebutDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                           const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour,
                                           int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                           TDemandeDisponibilite& ADemande,
                                           TypeResultatModificationDisponibilite& AResultat) {
  ADemande.Intervalles = IntervallesDemandes(AGenreDispo, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin);
  ADemande.Ressource = LireRessourceModifiable(ANumeroRessource);
  ADemande.Semaines = ADomaine - BaseZK()->ParametresTemps->GetDomaineVerrouillage();
  if (!RessourceEstProtegee(ANumeroRessource)) return true;
  AResultat = RMI_Protege;
  return false;
}

TRef<IResultat> TServiceRessource::AjouterUneDisponibilite(uint32_t ANumeroRessource,
                                                           TypeGenreDisponibilite AGenreDispo,
                                                           const TypeDomaine& ADomaine, int32_t APremierJour,
                                                           int32_t ADernierJour, int32_t APlaceJourDebut,
                                                           int32_t APlaceJourFin,
                                                           TypeResultatModificationDisponibilite& AResultat) {
  TBaseXiZK& b = *BaseZK();
  TDemandeDisponibilite demande;
  if (!DebutDisponibilite(ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                          APlaceJourFin, demande, AResultat))
    return TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>());
  const std::vector<TIntervallePlaces>& intervalles = demande.Intervalles;
  const TypeRessource& r = demande.Ressource;
  const TypeDomaine& W = demande.Semaines;
  const TRequetesZK* requetes = RequetesZK(b);
  const uint32_t mere = requetes && AGenreDispo == GRDisponibilite && r.Genre == Salle && r.NombreSalles <= 1
                            ? requetes->Salles->SalleMultipleDeSalle(ANumeroRessource)
                            : 0;
  EnTransaction([&] {
    AResultat = RMI_OK;
    if (mere == 0) {
      for (const TIntervallePlaces& i : intervalles)
        IgnorerResultat(AjouterDisponibiliteRessource(ANumeroRessource, i.Debut, i.Fin, AGenreDispo, W),
                        "disponibilité ajoutée : un refus est levé, la réponse est vide");
      return;
    }
    // A room of a multiple room: only what the multiple room has as unavailable. Records are read as the places
    // they hold (a record joined across days is no rectangle of days and places).
    std::vector<bool> couverts(intervalles.size(), false);
    for (uint32_t n : b.XiDisponibiliteRessource->ListeDeRessource(mere)) {
      const TypeDisponibiliteRessource d = *b.XiDisponibiliteRessource->Contenu(n);
      const TypeDomaine semaines = d.DomaineDisponibilite * W;
      if (d.Genre != GRDisponibilite || semaines.EstVide()) continue;
      for (size_t k = 0; k < intervalles.size(); ++k) {
        const TIntervallePlaces& i = intervalles[k];
        const int32_t debut = std::max(i.Debut, d.PlaceDebut), fin = std::min(i.Fin, d.PlaceFin);
        if (debut > fin) continue;
        IgnorerResultat(AjouterDisponibiliteRessource(ANumeroRessource, debut, fin, GRDisponibilite, semaines),
                        "disponibilité ajoutée : un refus est levé, la réponse est vide");
        if (debut == i.Debut && fin == i.Fin && W <= d.DomaineDisponibilite) couverts[k] = true;
      }
    }
    for (bool c : couverts)
      if (!c) AResultat = RMI_Partielle;
  });
  return nullptr;
}

TRef<IResultat> TServiceRessource::EnleverUneDisponibilite(uint32_t ANumeroRessource,
                                                           TypeGenreDisponibilite AGenreDispo,
                                                           const TypeDomaine& ADomaine, int32_t APremierJour,
                                                           int32_t ADernierJour, int32_t APlaceJourDebut,
                                                           int32_t APlaceJourFin,
                                                           TypeResultatModificationDisponibilite& AResultat) {
  TBaseXiZK& b = *BaseZK();
  TDemandeDisponibilite demande;
  if (!DebutDisponibilite(ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                          APlaceJourFin, demande, AResultat))
    return TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>());
  const std::vector<TIntervallePlaces>& intervalles = demande.Intervalles;
  const TypeRessource& r = demande.Ressource;
  const TypeDomaine& W = demande.Semaines;
  const TRequetesZK* requetes = RequetesZK(b);
  EnTransaction([&] {
    AResultat = RMI_OK;
    if (!requetes || AGenreDispo != GRDisponibilite || r.Genre != Salle || r.NombreSalles <= 1) {
      for (const TIntervallePlaces& i : intervalles)
        IgnorerResultat(EnleverDisponibiliteRessource(ANumeroRessource, i.Debut, i.Fin, AGenreDispo, W),
                        "disponibilité enlevée : un refus est levé, la réponse est vide");
      return;
    }
    // A multiple room keeps, at each place, the weeks at which one of its rooms is unavailable there (records read
    // as the places they hold).
    std::vector<TypeDisponibiliteRessource> salles;
    for (uint32_t s : requetes->Salles->ListeSallesDeSalleMultiple(ANumeroRessource))
      for (uint32_t n : b.XiDisponibiliteRessource->ListeDeRessource(s))
        if (const TypeDisponibiliteRessource* d = b.XiDisponibiliteRessource->Contenu(n); d->Genre == GRDisponibilite)
          salles.push_back(*d);
    const auto occupees = [&](int32_t p) {
      TypeDomaine u;
      for (const TypeDisponibiliteRessource& d : salles)
        if (p >= d.PlaceDebut && p <= d.PlaceFin) u = u + d.DomaineDisponibilite * W;
      return u;
    };
    for (const TIntervallePlaces& i : intervalles)
      for (int32_t debut = i.Debut; debut <= i.Fin;) {
        const TypeDomaine u = occupees(debut);
        int32_t fin = debut;
        while (fin < i.Fin && occupees(fin + 1) == u) ++fin;
        if (!u.EstVide()) AResultat = RMI_Partielle;
        IgnorerResultat(EnleverDisponibiliteRessource(ANumeroRessource, debut, fin, GRDisponibilite, W - u),
                        "disponibilité enlevée : un refus est levé, la réponse est vide");
        debut = fin + 1;
      }
  });
  return nullptr;
}

TRef<IResultat> TServiceRessource::DisponibilitesTableau(bool AAjout, const TTableau& ATableauRessources,
                                                         TypeGenreDisponibilite AGenreDispo,
                                                         const TypeDomaine& ADomaine, int32_t APremierJour,
                                                         int32_t ADernierJour, int32_t APlaceJourDebut,
                                                         int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
                                                         int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
                                                         TypeOptionOperationTableau AOption) {
  ANbTotalementTraites = ANbTraitesPartiellement = ANbProteges = 0;
  // Set aside and treated last, by number: single rooms when adding, multiple rooms when removing (a multiple
  // room gains an unavailability before its rooms and loses one after them).
  std::vector<uint32_t> ordre, mises;
  for (uint32_t n : ATableauRessources) {
    const TypeRessource* r = BaseZK()->XiRessource->Contenu(n);
    const bool aPart = r && (AAjout ? r->NombreSalles == 1 : r->NombreSalles > 1);
    (aPart ? mises : ordre).push_back(n);
  }
  std::sort(mises.begin(), mises.end());
  ordre.insert(ordre.end(), mises.begin(), mises.end());
  return Tableau(ordre, AOption, [&](uint32_t n) {
    TypeResultatModificationDisponibilite issue = RMI_Erreur;
    TRef<IResultat> resultat = AAjout ? AjouterUneDisponibilite(n, AGenreDispo, ADomaine, APremierJour, ADernierJour,
                                                                APlaceJourDebut, APlaceJourFin, issue)
                                      : EnleverUneDisponibilite(n, AGenreDispo, ADomaine, APremierJour, ADernierJour,
                                                                APlaceJourDebut, APlaceJourFin, issue);
    if (issue == RMI_OK) ++ANbTotalementTraites;
    if (issue == RMI_Partielle) ++ANbTraitesPartiellement;
    if (issue == RMI_Protege) ++ANbProteges;
    return resultat;
  });
}

TRef<IResultat> TServiceRessource::AjouterUneDisponibiliteAuTableau(
    const TTableau& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin,
    int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  return DisponibilitesTableau(true, ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour,
                               APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement,
                               ANbProteges, AOption);
}

TRef<IResultat> TServiceRessource::EnleverUneDisponibiliteDuTableau(
    const TTableau& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin,
    int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  return DisponibilitesTableau(false, ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour,
                               APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement,
                               ANbProteges, AOption);
}

TRef<IResultat> TServiceRessource::RecupererDisponibilitesDeClasseMere(const TTableau& ATableauRessource,
                                                                       TypeOptionOperationTableau) {
  if (!DroitModifierTD()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  TBaseXiZK& b = *BaseZK();
  const TParametresTemps& temps = *b.ParametresTemps;
  const int32_t m = temps.GetPlacesParJour(), jours = temps.GetJoursOuvres().Count();
  const TypeDomaine verrouillees = temps.GetDomaineVerrouillage();
  TypeResultatModificationDisponibilite issue;
  for (uint32_t n : ATableauRessource) {
    const TypeRessource* r = b.XiRessource->Contenu(n);
    if (!r || (r->Genre != TD && r->Genre != Option) || jours == 0 || m == 0) continue;
    const uint32_t classe = b.XiRelationRessourcePartition->GetClasseDeRessource(n);
    const TypeDomaine tout = TypeDomaine::Intervalle(1, 52) - verrouillees;
    for (TypeGenreDisponibilite g : {GRDisponibilite, GRVoeu})
      IgnorerResultat(EnleverUneDisponibilite(n, g, tout, 0, jours - 1, 0, m - 1, issue),
                      "indisponibilité enlevée : un refus est levé, la réponse est vide");
    if (classe == 0) continue;
    for (uint32_t d : b.XiDisponibiliteRessource->ListeDeRessource(classe)) {
      const TypeDisponibiliteRessource dispo = *b.XiDisponibiliteRessource->Contenu(d);
      const TypeDomaine semaines = dispo.DomaineDisponibilite - verrouillees;
      if (semaines.EstVide()) continue;
      const int32_t premier = dispo.PlaceDebut / m, dernier = dispo.PlaceFin / m;
      // Day by day; the interval addition joins the pieces of one record back together.
      for (int32_t jour = premier; jour <= dernier && jour < jours; ++jour)
        IgnorerResultat(
            AjouterUneDisponibilite(n, dispo.Genre, semaines, jour, jour, jour == premier ? dispo.PlaceDebut % m : 0,
                                    jour == dernier ? dispo.PlaceFin % m : m - 1, issue),
            "indisponibilité ajoutée : un refus est levé, la réponse est vide");
    }
  }
  return nullptr;
}

// ---- Protections and credentials ----

TRef<IResultat> TServiceRessource::AjouterProtectionsAuTableau(const TTableau& ATableauRessources,
                                                               const TTableau& ATableauGroupes,
                                                               const TTableau& ATableauUsers,
                                                               TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  // The elements are resources: the result names them in the resource table.
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) {
    EnTransaction([&] {
      TypeRessource r;
      b.XiRessource->LireArticleExistant(n, r);
      VerifierDroitDistant(n);
      const auto proteger = [&](TypeGenreAdministre AGenre, uint32_t ACopie) {
        TypeProtectionRessource p;
        p.GenreRessource = r.Genre;
        p.NumeroRessource = n;
        p.Administre.Genre = AGenre;
        p.Administre.NumeroAdministre = ACopie;
        b.XiProtectionRessource->CreerArticle(p);
      };
      // Administrators and consultation-only groups or users are never listed: the element is skipped whole.
      for (uint32_t g : ATableauGroupes) {
        TypeCopieGroupeUtilisateur copie;
        b.XiCopieGroupeUtilisateur->LireArticleExistant(g, copie);
        TypeGenreAutorisation autorisation = GA_Modif;
        if (LireAutorisationGroupe(copie.NoOriginal, autorisation) &&
            (autorisation == GA_Admin || autorisation == GA_Consult))
          RefuserRessource<TResultatBaseAnnulationTraitementSansErreur>();
        proteger(Grp, g);
      }
      for (uint32_t u : ATableauUsers) {
        TypeCopieUtilisateur copie;
        b.XiCopieUtilisateur->LireArticleExistant(u, copie);
        const TypeGenreAutorisation autorisation = AutorisationUtilisateur(copie.NoOriginal);
        if (EstCompteAdministrateurIntegre(copie.NoOriginal) || autorisation == GA_Admin || autorisation == GA_Consult)
          RefuserRessource<TResultatBaseAnnulationTraitementSansErreur>();
        proteger(User, u);
      }
    });
  });
}

TRef<IResultat> TServiceRessource::EnleverProtections(uint32_t ANumeroRessource, const TTableau& ATableauGroupes,
                                                      const TTableau& ATableauUsers,
                                                      TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
    r->DefinirTable(b.XiProtectionRessource);
    TypeRessource ressource;
    b.XiRessource->LireArticleExistant(ANumeroRessource, ressource);
    VerifierDroitDistant(ANumeroRessource);
    const auto enlever = [&](TypeGenreAdministre AGenre, uint32_t ACopie) {
      const uint32_t n = ArticleProtectionRessource(ANumeroRessource, {AGenre, ACopie});
      try {
        if (n == 0) RefuserRessource<TResultatBaseArticleInexistant>();
        b.XiProtectionRessource->Supprimer(n);
      } catch (const std::exception& e) {
        if (!r->AjouterException(e, n, AOption)) throw;
        return;
      }
      r->AjouterResultatElement(nullptr, n, AOption);
    };
    for (uint32_t g : ATableauGroupes) enlever(Grp, g);
    for (uint32_t u : ATableauUsers) enlever(User, u);
    TRef<IResultat> resultat = r->Terminer(AOption);
    TerminerTransaction(transaction.get(), resultat.get());
    return resultat;
  } catch (...) {
    transaction->Rollback();
    throw;
  }
}

TRef<IResultat> TServiceRessource::EnleverProtectionsAuTableau(const TTableau& ATableauRessources,
                                                               const TTableau& ATableauGroupes,
                                                               const TTableau& ATableauUsers,
                                                               TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption,
                 [&](uint32_t n) { return EnleverProtections(n, ATableauGroupes, ATableauUsers, AOption); });
}

TRef<IResultat> TServiceRessource::EnleverToutesLesProtections(uint32_t ANumeroRessource,
                                                               TypeOptionOperationTableau AOption) {
  const std::vector<uint32_t> groupes = ListeAdministresProtectionRessource(ANumeroRessource, Grp);
  const std::vector<uint32_t> utilisateurs = ListeAdministresProtectionRessource(ANumeroRessource, User);
  if (groupes.empty() && utilisateurs.empty()) return nullptr;
  return EnleverProtections(ANumeroRessource, groupes, utilisateurs, AOption);
}

void TServiceRessource::SupprimerProtection(uint32_t ANumeroProtectionRessource) {
  TXiProtectionRessource* xi = BaseZK()->XiProtectionRessource;
  VerifierSuppressionAutorisee(xi, ANumeroProtectionRessource);
  VerifierDroitDistant(xi->Contenu(ANumeroProtectionRessource)->NumeroRessource);
  EnTransaction([&] { xi->Supprimer(ANumeroProtectionRessource); });
}

// The credential of a teacher or a room, 0 when none (or for another genre).
uint32_t TServiceRessource::AuthentifiantDe(uint32_t ANumeroRessource, TypeGenreRessource AGenre) {
  if (AGenre != Professeur && AGenre != Salle) return 0;
  TypeAuthentifiant cle;
  cle.NumeroIndividu = ANumeroRessource;
  cle.GenreConnexion = AGenre == Professeur ? GConnex_Professeur : GConnex_Salle;
  return BaseZK()->XiAuthentifiant->IndexIndividuGenreConnexion->ChercherPremier(cle, 2);
}

int32_t TServiceRessource::LongueurMinimaleMotDePasse() {
  const uint32_t longueur = BaseZK()->XiPublicationSurInternet->GetLongueurMotDePasse();
  return longueur == 0 ? 8 : static_cast<int32_t>(std::min<uint32_t>(longueur, 1000));
}

// A planning credential's password is never stored reversible: sealed under the installation key (a sealed value or
// a verifier is kept as it is).
void TServiceRessource::EcrireMotDePasse(uint32_t AAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse,
                                         bool AMasquerMDP) {
  TXiAuthentifiant& xi = *BaseZK()->XiAuthentifiant;
  TypeAuthentifiant a;
  xi.LireArticleExistant(AAuthentifiant, a);
  a.MotDePasse = AMotDePasse.VersScelle();
  a.MasquerMDP = AMasquerMDP;
  xi.ModifierArticle(AAuthentifiant, a);
}

void TServiceRessource::ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) {
  TXiAuthentifiant& xi = *BaseZK()->XiAuthentifiant;
  TypeRessource r;
  BaseZK()->XiRessource->LireArticleExistant(ANumeroRessource, r);
  if (r.Genre != Professeur && r.Genre != Salle) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  VerifierDroitGenreRessource(r.Genre);
  std::string clair;
  for (char c : AIdentifiant.ValeurEnClair())
    if (!std::isspace(static_cast<unsigned char>(c))) clair += c;
  TypeLoginChiffre login = TypeLoginChiffre::De(clair, AIdentifiant.ModeComparaison());
  const uint32_t n = AuthentifiantDe(ANumeroRessource, r.Genre);
  if (n == 0) throw EExceptionArticleInexistant(&xi, 0);
  if (login.EstVide()) RefuserRessource<TResultatBaseModificationImpossible>();
  TypeAuthentifiant a;
  xi.LireArticleExistant(n, a);
  const uint32_t autre = xi.ChercherParLogin(login, a.GenreAuthentifiant, a.GenreConnexion);
  if (autre != 0 && autre != n) RefuserRessource<TResultatBaseLoginDejaUtilise>();
  a.Login = login;
  xi.ModifierArticle(n, a);
}

void TServiceRessource::ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse,
                                           bool AMasquerMDP) {
  TypeRessource r;
  BaseZK()->XiRessource->LireArticleExistant(ANumeroRessource, r);
  if (r.Genre != Professeur && r.Genre != Salle) DeclencherContexteIncorrect();
  VerifierDroitGenreRessource(r.Genre);
  VerifierModificationAutorisee(BaseZK()->XiRessource, ANumeroRessource);
  if (!AMotDePasse.FormeValide()) DeclencherContexteIncorrect();
  // Counted in characters.
  const std::string clair = AMotDePasse.ValeurEnClair();
  const auto caracteres = std::count_if(clair.begin(), clair.end(), [](char c) { return (c & 0xC0) != 0x80; });
  if (caracteres < LongueurMinimaleMotDePasse()) RefuserRessource<TResultatBaseModificationElementImpossible>();
  const uint32_t n = AuthentifiantDe(ANumeroRessource, r.Genre);
  if (n == 0) RefuserRessource<TResultatBaseModificationImpossible>();
  EcrireMotDePasse(n, AMotDePasse, AMasquerMDP);
}

TRef<IResultat> TServiceRessource::ModifierMotDePasseDuTableau(const TTableau& ATableauRessources,
                                                               const TypeMotDePasseChiffre& AMotDePasse,
                                                               bool AMasquerMDP, TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierMotDePasse(n, AMotDePasse, AMasquerMDP); });
}

TRef<IResultat> TServiceRessource::GenererAutomatiquementMotDePasseTableau(const TTableau& ATableau,
                                                                           int32_t ANbCaracteres,
                                                                           TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) {
    if (!DroitModifierProfesseurs()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
    VerifierModificationAutorisee(BaseZK()->XiRessource, n);
    const TypeGenreRessource genre = BaseZK()->XiRessource->Contenu(n)->Genre;
    if (genre != Professeur && genre != Salle) DeclencherContexteIncorrect();
    // No shorter password than one a user may set, none beyond 64.
    if (ANbCaracteres < LongueurMinimaleMotDePasse() || ANbCaracteres > 64)
      RefuserRessource<TResultatBaseModificationElementImpossible>();
    const uint32_t authentifiant = AuthentifiantDe(n, genre);
    if (authentifiant == 0) RefuserRessource<TResultatBaseModificationImpossible>();
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Affecter(TCustomCodage::GetRandomString(ANbCaracteres, true, true, true));
    EcrireMotDePasse(authentifiant, motDePasse, false);
  });
}

}  // namespace korvo
