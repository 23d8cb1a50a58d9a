#include "planning/stockage/NetTableZK_AttributsCours.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetTableZK_Cursus.h"
#include "planning/stockage/TextesEnumerationsCours.h"

namespace korvo {

int32_t TTableauIntegerNet::Serialiser(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f) {
  auto& valeurs = static_cast<TTableauIntegerNet*>(valeur)->Valeurs;
  if (mode == mSerialise) {
    int32_t octets = f->EcrireLongInt(static_cast<int32_t>(valeurs.size()));
    for (int32_t v : valeurs) octets += f->EcrireLongInt(v);
    return octets;
  }
  int32_t nombre = 0;
  int32_t octets = f->LireLongInt(nombre);
  if (octets != 4 || nombre < 0) throw Exception(Format(NetTableZK_AttributsCours_RS_TableauInvalide, {nombre}));
  valeurs.clear();
  // One item at a time: a damaged count stops at the end of the data instead of reserving its size.
  for (int32_t i = 0; i < nombre; ++i) {
    int32_t v = 0;
    if (f->LireLongInt(v) != 4) throw Exception(Format(NetTableZK_AttributsCours_RS_TableauInvalide, {nombre}));
    valeurs.push_back(v);
    octets += 4;
  }
  return octets;
}

namespace {
// The table of an administered person's genre of modifier.
TXiClientServeur_* TableModifiants(TBaseXiZK* base, uint8_t genre) {
  if (genre == dmUtilisateur) return base->XiCopieUtilisateur;
  if (genre == dmRessource) return base->XiRessource;
  return nullptr;
}

// What the three cancellation layouts share; then the grid conversion of the place and duration.
template <class N>
void LireAnnulation(const N& net, TypeAnnulationCours& a, TBaseXiZK* base, TRef<IResultat>& erreurs,
                    TXiClientServeur_* source) {
  const auto lire = [&](TXiClientServeur_* cible, uint32_t ident, TRegleReference regle) {
    return IdentVersNumero(cible, ident, regle, erreurs, source);
  };
  CopierChampsCommuns(net, a);
  a.GenreModifiant = static_cast<TypeGenreModifiant>(net.GenreModifiant);
  a.NumeroMatiere = lire(base->XiMatiere, net.IdentMatiere, RegleObligatoire);
  a.NumeroTypologie = lire(base->XiTypologieCours, net.IdentTypologie, RegleObligatoire);
  a.NumeroSite = lire(base->XiSite, net.IdentSite, RegleOptionnelle);
  a.NumeroPonderation = lire(base->XiPonderation, net.IdentPonderation, RegleOptionnelle);
  a.NumeroMotifAnnulation = lire(base->XiMotifAnnulation, net.IdentMotifAnnulation, RegleOptionnelle);
  TXiClientServeur_* modifiants = TableModifiants(base, net.GenreModifiant);
  a.Modifiant = modifiants ? lire(modifiants, net.IdentModifiant, RegleOptionnelle) : 0;
  if (TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(base)) {
    const int32_t anciennesParHeure = conversion->PlacesParHeureAConvertir();
    const int32_t parHeure = base->ParametresTemps->PlacesParHeure();
    if (anciennesParHeure > 0) a.Duree = parHeure * a.Duree / anciennesParHeure;
    int32_t place = 0;
    a.Place =
        conversion->ConvertirPlace(a.Place, a.Duree, place) ? place : base->ParametresTemps->GetPlacesParSemaine();
  }
}

// A course model's common fields and references.
void LireModele(const TypeNetModeleCoursAvant10_0_0& net, TypeModeleCours& a, TBaseXiZK* base, TRef<IResultat>& erreurs,
                TXiClientServeur_* source) {
  CopierChampsCommuns(net, a);
  a.Fractionnement = static_cast<TypeGenreFractionnement>(net.Fractionnement);
  a.ProtectionCours = static_cast<TypeProtectionAcces>(net.ProtectionCours);
  a.ProprietaireModele =
      IdentVersNumero(base->XiCopieUtilisateur, net.IdentProprietaireModele, RegleOptionnelle, erreurs, source);
  a.NumeroTypologie = IdentVersNumero(base->XiTypologieCours, net.IdentTypologie, RegleObligatoire, erreurs, source);
  a.NumeroPonderation = IdentVersNumero(base->XiPonderation, net.IdentPonderation, RegleObligatoire, erreurs, source);
  a.NumeroSite = IdentVersNumero(base->XiSite, net.IdentSite, RegleOptionnelle, erreurs, source);
  a.RespectDesPauses = false;
  a.PresenceObligatoire = false;
  a.StatutExportationTaviron = STV_ExporterNotation;
  a.IndispoParDefaut.clear();
  a.VoeuParDefaut.clear();
}

void DecrireColonnesAdministre(TStructureTable& t) {
  Colonne<TStructureChampChaine>(t, "GENREADMINISTRE", 25, true);
  Colonne<TStructureChampReference>(t, "IDENTUTILISATEUR", false);
  Colonne<TStructureChampReference>(t, "IDENTGROUPE", false);
}
}  // namespace

// ---- Availabilities ----

TXiClientServeur_* TNetDisponibiliteCours::TableArticles() { return BaseXiZK()->XiCours; }

// ---- Protections ----

void TNetProtectionCours::NetVersArticle(const TypeNetProtectionCours& net, TypeProtectionCours& a,
                                         TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroCours = Lire(BaseXiZK()->XiCours, net.IdentCours, RegleObligatoire, erreurs);
  LireAdministre(BaseXiZK(), net.NetAdministre, a.Administre, erreurs, Table(), GetNom());
}

void TNetProtectionCours::ArticleVersNet(const TypeProtectionCours& a, TypeNetProtectionCours& net,
                                         TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentCours = Ecrire(BaseXiZK()->XiCours, a.NumeroCours, RegleObligatoire, erreurs);
  EcrireAdministre(BaseXiZK(), a.Administre, net.NetAdministre, erreurs, Table(), GetNom());
}

bool TNetProtectionCours::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PROTECTIONCOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTCOURS", true);
  DecrireColonnesAdministre(t);
  t.SetContraintePK("PK_ZEK_PROTECTIONCOURS", {"IDENT"});
  t.AjouterContrainteFK("FK_PROTECTIONCOURS_COURS", "IDENTCOURS", DescriptionTable(tables, "TXiCours"));
  t.AjouterContrainteFK("FK_PROTECTIONCOURS_USER", "IDENTUTILISATEUR", DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterContrainteFK("FK_PROTECTIONCOURS_GRPUSER", "IDENTGROUPE",
                        DescriptionTable(tables, "TXiCopieGroupeUtilisateur"));
  return true;
}

void TNetProtectionCours::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetProtectionCours& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTCOURS", int64_t{net.IdentCours});
  RemplirColonnesAdministre(c, net.NetAdministre);
}

void TNetProtectionModeleCours::NetVersArticle(const TypeNetProtectionModeleCours& net, TypeProtectionModeleCours& a,
                                               TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroModeleCours = Lire(BaseXiZK()->XiModeleCours, net.IdentModeleCours, RegleObligatoire, erreurs);
  LireAdministre(BaseXiZK(), net.NetAdministre, a.Administre, erreurs, Table(), GetNom());
}

void TNetProtectionModeleCours::ArticleVersNet(const TypeProtectionModeleCours& a, TypeNetProtectionModeleCours& net,
                                               TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentModeleCours = Ecrire(BaseXiZK()->XiModeleCours, a.NumeroModeleCours, RegleObligatoire, erreurs);
  EcrireAdministre(BaseXiZK(), a.Administre, net.NetAdministre, erreurs, Table(), GetNom());
}

bool TNetProtectionModeleCours::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PROTECTIONMODELECOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTMODELECRS", true);
  DecrireColonnesAdministre(t);
  t.SetContraintePK("PK_ZEK_PROTECTIONMODCRS", {"IDENT"});
  t.AjouterContrainteFK("FK_PROTECTIONMODCRS_COURS", "IDENTMODELECRS", DescriptionTable(tables, "TXiModeleCours"));
  t.AjouterContrainteFK("FK_PROTECTIONMODCRS_USER", "IDENTUTILISATEUR",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterContrainteFK("FK_PROTECTIONMODCRS_GRPUSER", "IDENTGROUPE",
                        DescriptionTable(tables, "TXiCopieGroupeUtilisateur"));
  return true;
}

void TNetProtectionModeleCours::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                    const TypeNetProtectionModeleCours& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTMODELECRS", int64_t{net.IdentModeleCours});
  RemplirColonnesAdministre(c, net.NetAdministre);
}

// ---- Course models ----

void TNetModeleCours::NetVersArticle(const TypeNetModeleCours& net, TypeModeleCours& a, TRef<IResultat>& erreurs) {
  LireModele(net, a, BaseXiZK(), erreurs, Table());
  a.RespectDesPauses = net.RespectDesPauses;
  a.PresenceObligatoire = net.PresenceObligatoire;
  a.StatutExportationTaviron = static_cast<TypeStatusExportationTaviron>(net.StatutExportationTaviron);
  a.IndispoParDefaut = net.IndispoParDefaut.Valeurs;
  a.VoeuParDefaut = net.VoeuParDefaut.Valeurs;
}

void TNetModeleCours::ArticleVersNet(const TypeModeleCours& a, TypeNetModeleCours& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.Fractionnement = a.Fractionnement;
  net.ProtectionCours = a.ProtectionCours;
  net.StatutExportationTaviron = a.StatutExportationTaviron;
  net.IdentProprietaireModele = Ecrire(base->XiCopieUtilisateur, a.ProprietaireModele, RegleOptionnelle, erreurs);
  net.IdentTypologie = Ecrire(base->XiTypologieCours, a.NumeroTypologie, RegleObligatoire, erreurs);
  net.IdentPonderation = Ecrire(base->XiPonderation, a.NumeroPonderation, RegleObligatoire, erreurs);
  net.IdentSite = Ecrire(base->XiSite, a.NumeroSite, RegleOptionnelle, erreurs);
  net.IndispoParDefaut.Valeurs = a.IndispoParDefaut;
  net.VoeuParDefaut.Valeurs = a.VoeuParDefaut;
}

bool TNetModeleCours::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_MODELECOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 255);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIREMODELE", false);
  Colonne<TStructureChampBoolean>(t, "COURSMOBILE");
  Colonne<TStructureChampChaine>(t, "FRACTIONNEMENT", 50);
  Colonne<TStructureChampReference>(t, "IDENTTYPOLOGIE", true);
  Colonne<TStructureChampReference>(t, "IDENTPONDERATION", true);
  Colonne<TStructureChampReference>(t, "IDENTSITE", false);
  Colonne<TStructureChampCardinal>(t, "EFFECTIF", false);
  Colonne<TStructureChampChaine>(t, "MEMO", 255);
  Colonne<TStructureChampChaine>(t, "PROTECTIONCOURS", 50);
  for (const char* nom : {"ACCESLIMITEUTILPROFIL", "RESPECTDESPAUSES", "PRESENCEOBLIGATOIRE"})
    Colonne<TStructureChampBoolean>(t, nom);
  Colonne<TStructureChampChaine>(t, "STATUSEXPORTATIONTAVIRON", 50);
  Colonne<TStructureChampIntegerDynArray>(t, "INDISPOSPARDEFAUT", false);
  Colonne<TStructureChampIntegerDynArray>(t, "VOEUPARDEFAUT", false);
  t.SetContraintePK("PK_ZEK_MODELECOURS", {"IDENT"});
  t.AjouterContrainteFK("FK_MODELECOURSPONDERATION", "IDENTPONDERATION", DescriptionTable(tables, "TXiPonderation"));
  t.AjouterContrainteFK("FK_MODELECOURSTYPOLOGIE", "IDENTTYPOLOGIE", DescriptionTable(tables, "TXiTypologieCours"));
  t.AjouterContrainteFK("FK_MODELECOURSSITE", "IDENTSITE", DescriptionTable(tables, "TXiSite"));
  t.AjouterContrainteFK("FK_MODELECOURSCOPIEUTILISATEUR", "IDENTPROPRIETAIREMODELE",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  return true;
}

void TNetModeleCours::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetModeleCours& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "FRACTIONNEMENT", TexteEnumeration(kTextesFractionnement, net.Fractionnement));
  ValeurColonne(c, "PROTECTIONCOURS", TexteEnumeration(kTextesProtectionAcces, net.ProtectionCours));
  ValeurColonne(c, "STATUSEXPORTATIONTAVIRON",
                TexteEnumeration(kTextesStatusExportationTaviron, net.StatutExportationTaviron));
  if (auto* indispos = c.Champ<TStructureChampIntegerDynArray>("INDISPOSPARDEFAUT"))
    indispos->SetValeur(net.IndispoParDefaut.Valeurs);
  if (auto* voeux = c.Champ<TStructureChampIntegerDynArray>("VOEUPARDEFAUT"))
    voeux->SetValeur(net.VoeuParDefaut.Valeurs);
}

void TNetModeleCoursAvant11_0_0::NetVersArticle(const TypeNetModeleCoursAvant11_0_0& net, TypeModeleCours& a,
                                                TRef<IResultat>& erreurs) {
  LireModele(net, a, BaseXiZK(), erreurs, Table());
  a.IndispoParDefaut = net.IndispoParDefaut.FItems.Valeurs;
  a.VoeuParDefaut = net.VoeuParDefaut.FItems.Valeurs;
}

void TNetModeleCoursAvant10_0_0::NetVersArticle(const TypeNetModeleCoursAvant10_0_0& net, TypeModeleCours& a,
                                                TRef<IResultat>& erreurs) {
  LireModele(net, a, BaseXiZK(), erreurs, Table());
}

// ---- Cancellations ----

void TNetAnnulationCours::NetVersArticle(const TypeNetAnnulationCours& net, TypeAnnulationCours& a,
                                         TRef<IResultat>& erreurs) {
  LireAnnulation(net, a, BaseXiZK(), erreurs, Table());
  a.NumeroCours = Lire(BaseXiZK()->XiCours, net.IdentCours, RegleOptionnelle, erreurs);
  a.NumeroPonderationT2 = Lire(BaseXiZK()->XiPonderation, net.IdentPonderationT2, RegleOptionnelle, erreurs);
}

void TNetAnnulationCours::ArticleVersNet(const TypeAnnulationCours& a, TypeNetAnnulationCours& net,
                                         TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.GenreModifiant = a.GenreModifiant;
  net.IdentCours = Ecrire(base->XiCours, a.NumeroCours, RegleOptionnelle, erreurs);
  net.IdentMatiere = Ecrire(base->XiMatiere, a.NumeroMatiere, RegleObligatoire, erreurs);
  net.IdentTypologie = Ecrire(base->XiTypologieCours, a.NumeroTypologie, RegleObligatoire, erreurs);
  net.IdentSite = Ecrire(base->XiSite, a.NumeroSite, RegleOptionnelle, erreurs);
  net.IdentPonderation = Ecrire(base->XiPonderation, a.NumeroPonderation, RegleOptionnelle, erreurs);
  net.IdentPonderationT2 = Ecrire(base->XiPonderation, a.NumeroPonderationT2, RegleOptionnelle, erreurs);
  net.IdentMotifAnnulation = Ecrire(base->XiMotifAnnulation, a.NumeroMotifAnnulation, RegleOptionnelle, erreurs);
  TXiClientServeur_* modifiants = TableModifiants(base, a.GenreModifiant);
  net.IdentModifiant = modifiants ? Ecrire(modifiants, a.Modifiant, RegleOptionnelle, erreurs) : 0;
}

bool TNetAnnulationCours::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_ANNULCOURSRESS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampDomaine>(t, "DOMAINEANNULATION", false);
  Colonne<TStructureChampInteger>(t, "PLACE", false);
  Colonne<TStructureChampInteger>(t, "DUREE", false);
  Colonne<TStructureChampReference>(t, "IDENTMATIERE", true);
  for (const char* nom : {"IDENTTYPOLOGIE", "IDENTSITE", "IDENTPONDERATION", "IDENTPONDERATIONT2", "IDENTMOTIF"})
    Colonne<TStructureChampReference>(t, nom, false);
  Colonne<TStructureChampDate>(t, "DATEANNULATION", false);
  Colonne<TStructureChampChaine>(t, "GENREMODIFIANT", 50);
  Colonne<TStructureChampReference>(t, "IDENTMODIFIANT", false);
  t.SetContraintePK("PK_ZEK_ANNULCOURSRESS", {"IDENT"});
  const TStructureTable* ponderations = DescriptionTable(tables, "TXiPonderation");
  t.AjouterContrainteFK("FK_ANNULATIONMATIERE", "IDENTMATIERE", DescriptionTable(tables, "TXiMatiere"));
  t.AjouterContrainteFK("FK_ANNULATIONTYPOLOGIE", "IDENTTYPOLOGIE", DescriptionTable(tables, "TXiTypologieCours"));
  t.AjouterContrainteFK("FK_ANNULATIONSITE", "IDENTSITE", DescriptionTable(tables, "TXiSite"));
  t.AjouterContrainteFK("FK_ANNULATIONPONDERATION", "IDENTPONDERATION", ponderations);
  t.AjouterContrainteFK("FK_ANNULATIONPONDERATIONT2", "IDENTPONDERATIONT2", ponderations);
  t.AjouterContrainteFK("FK_ANNULATIONMOTIF", "IDENTMOTIF", DescriptionTable(tables, "TXiMotifAnnulation"));
  return true;
}

void TNetAnnulationCours::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetAnnulationCours& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTMOTIF", int64_t{net.IdentMotifAnnulation});
  ValeurColonne(c, "GENREMODIFIANT", TexteEnumeration(kTextesGenreModifiant, net.GenreModifiant));
}

void TNetAnnulationCoursAvant11_0_0::NetVersArticle(const TypeNetAnnulationCoursAvant11_0_0& net,
                                                    TypeAnnulationCours& a, TRef<IResultat>& erreurs) {
  LireAnnulation(net, a, BaseXiZK(), erreurs, Table());
  a.NumeroCours = Lire(BaseXiZK()->XiCours, net.IdentCours, RegleOptionnelle, erreurs);
  a.NumeroPonderationT2 = PonderationParDefaut(BaseXiZK());
}

void TNetAnnulationCoursAvant10_0_1::NetVersArticle(const TypeNetAnnulationCoursAvant10_0_1& net,
                                                    TypeAnnulationCours& a, TRef<IResultat>& erreurs) {
  LireAnnulation(net, a, BaseXiZK(), erreurs, Table());
  a.NumeroCours = 0;
  a.NumeroPonderationT2 = PonderationParDefaut(BaseXiZK());
}

// ---- Resources of cancellations ----

namespace {
class TConvertisseurComposantesDesGroupes : public TObjetInterfacable, public virtual IConvertisseurPostTable {
  KORVO_CLASSE(TConvertisseurComposantesDesGroupes, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)
 public:
  explicit TConvertisseurComposantesDesGroupes(TBaseXiZK* base) : TObjetInterfacable(true), FBase(base) {}
  [[nodiscard]] TRef<IResultat> TraiterPostTable(TClasse) override {
    AjouterComposantesDesGroupesALAnnulation(FBase);
    return nullptr;
  }

 private:
  TBaseXiZK* FBase;
};

void InscrireComposantesDesGroupes(TDictionnaireConvertisseurs& dictionnaire, TBaseXiZK* base,
                                   const TypeVersion& version) {
  static const std::vector<uint8_t> seuil{11, 0, 5};
  if (!base || TypeVersion::ComparerNumeros(version.Numeros, seuil) >= 0) return;
  dictionnaire.AjouterConvertisseurPostTable("AnnulationCoursSansComposantesDesGroupes",
                                             korvo::Creer<TConvertisseurComposantesDesGroupes>(base).release(),
                                             {TXiRelationAnnulationCoursRessource::ClasseStatique()});
}

// The components of a group: the second resources of the group's links, itself left out.
std::vector<uint32_t> ComposantesDeGroupe(TBaseXiZK* base, uint32_t groupe) {
  TypeRelationRessources cle;
  cle.GenreRessource1 = Groupe;
  cle.NumeroRessource1 = groupe;
  std::vector<uint32_t> composantes;
  for (const auto* a : base->XiRelationRessources->IndexRessource1Ressource2->ArticlesDeCle(cle, 2))
    if (a->Contenu.NumeroRessource2 != groupe) composantes.push_back(a->Contenu.NumeroRessource2);
  std::sort(composantes.begin(), composantes.end());
  composantes.erase(std::unique(composantes.begin(), composantes.end()), composantes.end());
  return composantes;
}
}  // namespace

void AjouterComposantesDesGroupesALAnnulation(TBaseXiZK* base) {
  TXiRelationAnnulationCoursRessource* relations = base->XiRelationAnnulationCoursRessource;
  for (uint32_t groupe : base->XiRessource->ChercherParGenre(Groupe)) {
    const std::vector<uint32_t> composantes = ComposantesDeGroupe(base, groupe);
    for (uint32_t relationGroupe : relations->ChercherParNumeroRessource(groupe)) {
      const TypeRelationAnnulationCoursRessource duGroupe = *relations->Contenu(relationGroupe);
      for (uint32_t composante : composantes) {
        const uint32_t existante = relations->RelationUnique(duGroupe.NumeroAnnulationCours, composante);
        if (existante != 0) {
          TypeRelationAnnulationCoursRessource r = *relations->Contenu(existante);
          r.DomaineRelation = r.DomaineRelation + duGroupe.DomaineRelation;
          relations->EcrireArticle(existante, r);
        } else {
          TypeRelationAnnulationCoursRessource r;
          relations->InitialiserArticle(r);
          r.NumeroAnnulationCours = duGroupe.NumeroAnnulationCours;
          r.NumeroRessource = composante;
          r.DomaineRelation = duGroupe.DomaineRelation;
          relations->CreerArticle(r);
        }
      }
    }
  }
}

void TNetRelationAnnulationCoursRessource::NetVersArticle(const TypeNetRelationAnnulationCoursRessource& net,
                                                          TypeRelationAnnulationCoursRessource& a,
                                                          TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroAnnulationCours = Lire(BaseXiZK()->XiAnnulationCours, net.IdentAnnulationCours, RegleObligatoire, erreurs);
  a.NumeroRessource = Lire(BaseXiZK()->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  a.DomaineRelation = net.DomaineRelation;
}

void TNetRelationAnnulationCoursRessource::ArticleVersNet(const TypeRelationAnnulationCoursRessource& a,
                                                          TypeNetRelationAnnulationCoursRessource& net,
                                                          TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentAnnulationCours = Ecrire(BaseXiZK()->XiAnnulationCours, a.NumeroAnnulationCours, RegleObligatoire, erreurs);
  net.IdentRessource = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource, RegleObligatoire, erreurs);
  net.DomaineRelation = a.DomaineRelation;
}

bool TNetRelationAnnulationCoursRessource::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                               TStructureTable& t) {
  t.SetNomTable("ZEK_REL_ANNULCOURSRESS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTANNULATIONCOURS", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", true);
  Colonne<TStructureChampDomaine>(t, "DOMAINERELATION", false);
  t.SetContraintePK("PK_ZEK_REL_ANNULCOURSRESS", {"IDENT"});
  t.AjouterContrainteFK("FK_REL_ANCOURSRESANNULATION", "IDENTANNULATIONCOURS",
                        DescriptionTable(tables, "TXiAnnulationCours"));
  t.AjouterContrainteFK("FK_REL_ANNCOURSRESRESSOURCES", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  return true;
}

void TNetRelationAnnulationCoursRessource::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  InscrireComposantesDesGroupes(dictionnaire, BaseXiZK(), VersionInscription());
}

void TNetRelationAnnulationCoursRessourceAvant10_0_1::NetVersArticle(const TypeNetRelationAnnulationCoursRessource& net,
                                                                     TypeRelationAnnulationCoursRessource& a,
                                                                     TRef<IResultat>& erreurs) {
  TXiAnnulationCours* annulations = BaseXiZK()->XiAnnulationCours;
  a.Ident = net.Ident;
  a.NumeroAnnulationCours = Lire(annulations, net.IdentAnnulationCours, RegleObligatoire, erreurs);
  a.NumeroRessource = Lire(BaseXiZK()->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  // A missing cancellation has its error already: the stored weeks are kept.
  const TypeAnnulationCours* annulation =
      a.NumeroAnnulationCours ? annulations->Contenu(a.NumeroAnnulationCours) : nullptr;
  a.DomaineRelation = annulation ? net.DomaineRelation * annulation->DomaineAnnulation : net.DomaineRelation;
}

void TNetRelationAnnulationCoursRessourceAvant10_0_1::InscrireConvertisseurs(
    TDictionnaireConvertisseurs& dictionnaire) {
  InscrireComposantesDesGroupes(dictionnaire, BaseXiZK(), VersionInscription());
}

// ---- Cancellation reasons ----

void TNetMotifAnnulation::NetVersArticle(const TypeNetMotifAnnulation& net, TypeMotifAnnulation& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetMotifAnnulation::ArticleVersNet(const TypeMotifAnnulation& a, TypeNetMotifAnnulation& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetMotifAnnulation::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_MotifAnnulation");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 255);
  Colonne<TStructureChampBoolean>(t, "ESTDEFAUT");
  t.SetContraintePK("PK_ZEK_MOTIFANNULATION", {"IDENT"});
  return true;
}

void TGestionnaireArticlesInitiauxMotifAnnulation::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiMotifAnnulation) return;
  TXiMotifAnnulation* motifs = FBaseXiZK->XiMotifAnnulation;
  try {
    std::vector<uint32_t> defauts;
    for (uint32_t motif : *motifs)
      if (motifs->Contenu(motif)->EstDefaut) defauts.push_back(motif);
    std::sort(defauts.begin(), defauts.end());
    if (!defauts.empty()) {
      if (creationInterdite) return;
      for (size_t i = 1; i < defauts.size(); ++i) {
        TypeMotifAnnulation m = *motifs->Contenu(defauts[i]);
        m.EstDefaut = false;
        motifs->EcrireArticle(defauts[i], m);
      }
      return;
    }
    if (creationInterdite) return;
    const std::string libelle = LireChaine(NetTableZK_AttributsCours_RS_Annulation);
    if (const uint32_t existant = motifs->ChercherParLibelle(libelle)) {
      TypeMotifAnnulation m = *motifs->Contenu(existant);
      m.EstDefaut = true;
      motifs->EcrireArticle(existant, m);
      return;
    }
    TypeMotifAnnulation m;
    motifs->InitialiserArticle(m);
    m.Libelle = libelle;
    m.EstDefaut = true;
    motifs->CreerArticle(m);
  } catch (const std::exception& e) {
    IgnorerException(e, "motif d'annulation par défaut non créé : la base reste lisible sans");
  }
}

// ---- Instanciators ----

TNetXi* TInstanciateurDisponibiliteCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetDisponibiliteCours>(base->XiDisponibiliteCours, {}, "DISPONIBILITECOURS")
              : nullptr;
}

TNetXi* TInstanciateurProtectionCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetProtectionCours>(base->XiProtectionCours, {}, "PROTECTIONCOURS") : nullptr;
}

TNetXi* TInstanciateurProtectionModeleCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetProtectionModeleCours>(base->XiProtectionModeleCours, {},
                                                                  "PROTECTIONMODELECOURS")
              : nullptr;
}

TNetXi* TInstanciateurModeleCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetModeleCours, TAncienneStructure<TNetModeleCoursAvant10_0_0, 10, 0, 0>,
                              TAncienneStructure<TNetModeleCoursAvant11_0_0, 11, 0, 0>>(netBase, base->XiModeleCours,
                                                                                        {8, 0, 5, 0}, "MODELECOURS");
}

TNetXi* TInstanciateurAnnulationCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetAnnulationCours, TAncienneStructure<TNetAnnulationCoursAvant10_0_1, 10, 0, 1>,
                              TAncienneStructure<TNetAnnulationCoursAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiAnnulationCours, {10, 0, 0, 0}, "ANNULATIONCOURS");
}

TNetXi* TInstanciateurRelationAnnulationCoursRessource::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetRelationAnnulationCoursRessource,
                              TAncienneStructure<TNetRelationAnnulationCoursRessourceAvant10_0_1, 10, 0, 1>>(
      netBase, base->XiRelationAnnulationCoursRessource, {10, 0, 0, 0}, "RELATIONANNULATIONCOURSRESSOURCE");
}

TNetXi* TInstanciateurMotifAnnulation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetMotifAnnulation>(base->XiMotifAnnulation, {10, 0, 0, 0}, "MOTIFANNULATION");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiMotifAnnulation::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxMotifAnnulation>(base)));
  return net;
}

}  // namespace korvo
