#include "planning/stockage/NetTableZK_AttributsRessource.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

std::string TexteGenreRessource(uint32_t genre) {
  static const char* const kNoms[] = {"Professeur", "Groupe", "Classe", "TD", "Option", "Salle"};
  return genre < std::size(kNoms) ? kNoms[genre] : "";
}

// ---- Availabilities ----

void ConvertirPlagePlaces(TBaseXiZK* base, int32_t& placeDebut, int32_t& placeFin, TRef<IResultat>& erreurs,
                          const TChaineRessource& motif) {
  if (TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(base))
    if (!conversion->ConvertirPlaceDebutEtPlaceFin(placeDebut, placeFin))
      erreurs = TRef<IResultat>(korvo::CreerRef<TErreurAbandonLectureArticle>(LireChaine(motif)));
}

std::string TexteGenreDisponibilite(uint8_t genre) { return genre == GRVoeu ? "GRVoeu" : "GRDisponibilite"; }

TXiClientServeur_* TNetDisponibiliteRessource::TableArticles() { return BaseXiZK()->XiRessource; }

// ---- Protections ----

namespace {
TXiClientServeur_* TableAdministres(TBaseXiZK* base, TypeGenreAdministre genre) {
  return genre == Grp ? static_cast<TXiClientServeur_*>(base->XiCopieGroupeUtilisateur)
                      : static_cast<TXiClientServeur_*>(base->XiCopieUtilisateur);
}
}  // namespace

void LireAdministre(TBaseXiZK* base, const TypeNetAdministre& net, TypeAdministre& administre, TRef<IResultat>& erreurs,
                    TXiClientServeur_* source, const std::string& nom) {
  administre.Genre = static_cast<TypeGenreAdministre>(net.Genre);
  if (net.Genre != Grp && net.Genre != User) {
    AjouterErreurSous(
        erreurs, nom,
        Format(NetTableZK_AttributsRessource_RS_GenreAdministreHorsBornes, {static_cast<int32_t>(net.Genre)}));
    return;
  }
  administre.NumeroAdministre =
      IdentVersNumero(TableAdministres(base, administre.Genre), net.IdentAdministre, RegleTolerante, erreurs, source);
}

void EcrireAdministre(TBaseXiZK* base, const TypeAdministre& administre, TypeNetAdministre& net,
                      TRef<IResultat>& erreurs, TXiClientServeur_* source, const std::string& nom) {
  net.Genre = administre.Genre;
  TXiClientServeur_* table =
      administre.Genre == Grp || administre.Genre == User ? TableAdministres(base, administre.Genre) : nullptr;
  net.IdentAdministre = table ? table->IdentDeNumero(administre.NumeroAdministre) : 0;
  if (net.IdentAdministre == 0)
    AjouterErreurSous(erreurs, nom, LireChaine(NetTableZK_AttributsRessource_RS_AdministreInvalide));
}

void RemplirColonnesAdministre(TDictionnaireStructureChamp& champs, const TypeNetAdministre& net,
                               std::string_view colonneGenre) {
  const bool groupe = net.Genre == Grp;
  ValeurColonne(champs, colonneGenre,
                LireChaine(groupe ? NetTableZK_AttributsRessource_RS_GroupeUtilisateur
                                  : NetTableZK_AttributsRessource_RS_Utilisateur));
  ValeurColonne(champs, groupe ? "IDENTGROUPE" : "IDENTUTILISATEUR", int64_t{net.IdentAdministre});
}

void TNetProtectionRessource::NetVersArticle(const TypeNetProtectionRessource& net, TypeProtectionRessource& a,
                                             TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.GenreRessource = static_cast<TypeGenreRessource>(net.GenreRessource);
  a.NumeroRessource = Lire(BaseXiZK()->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  LireAdministre(BaseXiZK(), net.NetAdministre, a.Administre, erreurs, Table(), GetNom());
}

void TNetProtectionRessource::ArticleVersNet(const TypeProtectionRessource& a, TypeNetProtectionRessource& net,
                                             TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.GenreRessource = a.GenreRessource;
  net.IdentRessource = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource, RegleObligatoire, erreurs);
  EcrireAdministre(BaseXiZK(), a.Administre, net.NetAdministre, erreurs, Table(), GetNom());
}

bool TNetProtectionRessource::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PROTECTIONRESSOURCE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "GENRERESSOURCE", 25, true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", true);
  Colonne<TStructureChampChaine>(t, "GENREADMINISTRE", 25, true);
  Colonne<TStructureChampReference>(t, "IDENTUTILISATEUR", false);
  Colonne<TStructureChampReference>(t, "IDENTGROUPE", false);
  t.SetContraintePK("PK_ZEK_PROTECTIONRESSOURCE", {"IDENT"});
  t.AjouterContrainteFK("FK_PROTECTIONRESS_RESSOURCE", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterContrainteFK("FK_PROTECTIONRESS_USER", "IDENTUTILISATEUR", DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterContrainteFK("FK_PROTECTIONRESS_GRPUSER", "IDENTGROUPE",
                        DescriptionTable(tables, "TXiCopieGroupeUtilisateur"));
  return true;
}

void TNetProtectionRessource::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                  const TypeNetProtectionRessource& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTRESSOURCE", int64_t{net.IdentRessource});
  ValeurColonne(c, "GENRERESSOURCE", TexteGenreRessource(net.GenreRessource));
  RemplirColonnesAdministre(c, net.NetAdministre);
}

// ---- Teacher quotas ----

void TNetQuotitesProfesseur::NetVersArticle(const TypeNetQuotitesProfesseur& net, TypeQuotitesProfesseur& a,
                                            TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroProfesseur = Lire(BaseXiZK()->XiRessource, net.IdentProfesseur, RegleObligatoire, erreurs);
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    a.Quotites.AffecterValeur(semaine, net.Quotites[static_cast<size_t>(semaine - 1)]);
}

void TNetQuotitesProfesseur::ArticleVersNet(const TypeQuotitesProfesseur& a, TypeNetQuotitesProfesseur& net,
                                            TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentProfesseur = Ecrire(BaseXiZK()->XiRessource, a.NumeroProfesseur, RegleObligatoire, erreurs);
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    net.Quotites[static_cast<size_t>(semaine - 1)] = a.Quotites.LireValeur(semaine);
}

bool TNetQuotitesProfesseur::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_QUOTITESPROFESSEUR");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTPROFESSEUR", true);
  for (int semaine = 1; semaine <= 52; ++semaine)
    Colonne<TStructureChampInteger>(t, "QUOTITES" + std::to_string(semaine), false);
  t.SetContraintePK("PK_ZEK_QUOTITESPROFESSEUR", {"IDENT"});
  t.AjouterContrainteFK("FK_QUOTITESPROFESSEURRESS", "IDENTPROFESSEUR", DescriptionTable(tables, "TXiRessource"));
  t.AjouterIndex("IX_ZEK_QUOTITESPROFESSEUR", true, {"IDENTPROFESSEUR"});
  return true;
}

void TNetQuotitesProfesseur::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetQuotitesProfesseur& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  for (size_t i = 0; i < net.Quotites.size(); ++i)
    ValeurColonne(c, "QUOTITES" + std::to_string(i + 1), int64_t{net.Quotites[i]});
}

void TNetQuotitesProfesseurAvant11_0_0::NetVersArticle(const TypeNetQuotitesProfesseur& net, TypeQuotitesProfesseur& a,
                                                       TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroProfesseur = Lire(BaseXiZK()->XiRessource, net.IdentProfesseur, RegleObligatoire, erreurs);
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    a.Quotites.AffecterValeur(semaine, TCustomTime::CentihourToMinute(net.Quotites[static_cast<size_t>(semaine - 1)]));
}

// ---- Costs ----

void TNetRelationCoutProfesseur::NetVersArticle(const TypeNetRelationCoutProfesseur& net, TypeRelationCoutProfesseur& a,
                                                TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroProfesseur = Lire(BaseXiZK()->XiRessource, net.IdentProfesseur, RegleOptionnelle, erreurs);
  a.NumeroPromotion = Lire(BaseXiZK()->XiRessource, net.IdentPromotion, RegleOptionnelle, erreurs);
  a.NumeroCout = Lire(BaseXiZK()->XiCoutHoraire, net.IdentCout, RegleOptionnelle, erreurs);
}

void TNetRelationCoutProfesseur::ArticleVersNet(const TypeRelationCoutProfesseur& a, TypeNetRelationCoutProfesseur& net,
                                                TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentProfesseur = Ecrire(BaseXiZK()->XiRessource, a.NumeroProfesseur, RegleOptionnelle, erreurs);
  net.IdentPromotion = Ecrire(BaseXiZK()->XiRessource, a.NumeroPromotion, RegleOptionnelle, erreurs);
  net.IdentCout = Ecrire(BaseXiZK()->XiCoutHoraire, a.NumeroCout, RegleOptionnelle, erreurs);
}

bool TNetRelationCoutProfesseur::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_Rel_CoutProfesseur");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTPROFESSEUR", true);
  Colonne<TStructureChampReference>(t, "IDENTPROMOTION", false);
  Colonne<TStructureChampReference>(t, "IDENTCOUT", true);
  t.SetContraintePK("PK_ZEK_REL_COUTPROFESSEUR", {"IDENT"});
  const TStructureTable* ressources = DescriptionTable(tables, "TXiRessource");
  t.AjouterContrainteFK("FK_REL_CoutProfProfesseur", "IDENTPROFESSEUR", ressources);
  t.AjouterContrainteFK("FK_REL_COUTProfPromotion", "IDENTPROMOTION", ressources);
  t.AjouterContrainteFK("FK_REL_COUTProfCOUTHORAIRE", "IDENTCOUT", DescriptionTable(tables, "TXiCoutHoraire"));
  return true;
}

void TNetCoutHoraire::NetVersArticle(const TypeNetCoutHoraire& net, TypeCoutHoraire& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetCoutHoraire::ArticleVersNet(const TypeCoutHoraire& a, TypeNetCoutHoraire& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetCoutHoraire::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_CoutHoraire");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampDouble>(t, "VALEUR", false);
  t.SetContraintePK("PK_ZEK_COUTHORAIRE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_COUTHORAIRE", true, {"VALEUR"});
  return true;
}

void TNetCoutHoraire::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetCoutHoraire& net) {
  RemplirLigneSQLDepuisChamps(c, net);
}

// ---- Instanciators ----

TNetXi* TInstanciateurDisponibiliteRessource::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetDisponibiliteRessource>(base->XiDisponibiliteRessource, {},
                                                                   "DISPONIBILITERESSOURCE")
              : nullptr;
}

TNetXi* TInstanciateurProtectionRessource::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetProtectionRessource>(base->XiProtectionRessource, {}, "PROTECTIONRESSOURCE")
              : nullptr;
}

TNetXi* TInstanciateurQuotitesProfesseur::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetQuotitesProfesseur, TAncienneStructure<TNetQuotitesProfesseurAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiQuotitesProfesseur, {}, "QUOTITEPROF");
}

TNetXi* TInstanciateurRelationCoutProfesseur::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationCoutProfesseur>(base->XiRelationCoutProfesseur, {10, 0, 0, 0},
                                                                   "RELATIONCOUTPROFESSEUR")
              : nullptr;
}

TNetXi* TInstanciateurCoutHoraire::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetCoutHoraire>(base->XiCoutHoraire, {10, 0, 0, 0}, "COUTHORAIRE") : nullptr;
}

}  // namespace korvo
