#include "planning/stockage/NetTableZK_Ressource.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetHelperZK_Adresse.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/NetTableZK_RessourceAncienne.h"

namespace korvo {

namespace {
// The ratio x 10000 whose nearest status replaces an unknown one.
constexpr double kRatioStatutParDefaut = 4887;

bool EstGroupeOuClasse(TypeGenreRessource genre) { return genre >= Groupe && genre <= Option; }
}  // namespace

void ConvertirLimitesRessourceSelonGrille(TBaseXiZK* baseXiZK, TypeRessource& r) {
  TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(baseXiZK);
  if (!conversion || conversion->PlacesParHeureAConvertir() <= 0) return;
  const TParametresTemps& temps = *baseXiZK->ParametresTemps;
  const int32_t ancienPPH = conversion->PlacesParHeureAConvertir();
  const int32_t joursOuvres = temps.GetJoursOuvres().Count();
  r.MaxHeuresJour = std::min(r.MaxHeuresJour * temps.PlacesParHeure() / ancienPPH, temps.GetPlacesParJour());
  r.MaxHeuresHebdo =
      std::min(r.MaxHeuresHebdo * temps.PlacesParHeure() / ancienPPH, temps.GetPlacesParJour() * joursOuvres);
  if (r.Genre == Professeur) {
    r.JoursParSemaineMaximum = std::min(r.JoursParSemaineMaximum, joursOuvres);
    r.DemiJoursParSemaineMaximum = std::min(r.DemiJoursParSemaineMaximum, 2 * joursOuvres);
  }
}

void TNetRessource::NetVersArticle(const TypeNetRessource& net, TypeRessource& r, TRef<IResultat>& erreurs) {
  LireRessource(FBaseXiZK, Ressources(), net, r, erreurs);
}

void LireRessource(TBaseXiZK* baseXiZK, TXiRessource* xi, const TypeNetRessource& net, TypeRessource& r,
                   TRef<IResultat>& erreurs) {
  const auto Lire = [xi](TXiClientServeur_* cible, uint32_t ident, TRegleReference regle, TRef<IResultat>& e) {
    return IdentVersNumero(cible, ident, regle, e, xi);
  };
  const auto genre = static_cast<TypeGenreRessource>(net.Genre & 0xFF);
  xi->InitialiserArticleDeGenre(r, genre);
  r.Ident = net.Ident;
  r.Nom = net.Nom;
  r.LibelleLong = net.LibelleLong;
  r.Identifiant = net.Identifiant;
  r.Genre = genre;
  if (genre != Professeur) {
    if (genre == Salle) r.Telephone.Fixe = net.Telephone.Fixe;
    r.Prenom = net.Prenom;
  } else {
    r.Prenom = net.Prenom;
    r.Email = net.Email;
    r.NomJF = net.NomJF;
    TAdresseNetHelper::NetAdresseToAdresse(baseXiZK, xi, erreurs, r.Adresse, net.Adresse);
    r.Telephone.Fixe = net.Telephone.Fixe;
    r.Telephone.Portable.Indicatif = NormaliserIndicatifTelephone(net.Telephone.Portable.Indicatif);
    r.Telephone.Portable.Numero = net.Telephone.Portable.Numero;
    r.InfoNaissance.Date = net.InfoNaissance.Date;
  }
  r.Code = net.Code;
  r.NumeroCalendrier = 0;
  r.EffectifSaisi = net.EffectifSaisi;
  r.EstPublie = net.EstPublie;
  r.HorsEnseignement = genre == TD && net.HorsEnseignement;
  r.MaxHeuresJour = net.MaxHeuresJour;
  r.MaxHeuresHebdo = net.MaxHeuresHebdo;
  // Stored for every genre: a resource of any genre can be protected.
  r.Protection = static_cast<TypeProtectionAcces>(net.Protection & 0xFF);
  // Stored for every genre; earlier writers left 0 for teachers and rooms, which keep the default colour then.
  if (net.Couleur != 0 || EstGroupeOuClasse(genre)) r.Couleur = net.Couleur;
  r.Proprietaire = Lire(xi->XiCopieUtilisateur, net.IdentProprietaire, RegleTolerante, erreurs);
  r.DomaineModifie = net.DomaineModifie;
  if (genre == Salle) {
    r.NombreSalles = static_cast<int32_t>(net.NombreSalles);
    const uint32_t siteParDefaut = xi->XiSite ? xi->XiSite->NumeroParDefaut(false) : 0;
    r.NumeroSite = Lire(xi->XiSite, net.IdentSite, RegleLigneParDefaut(siteParDefaut, true), erreurs);
    r.AccessibleALaReservation = net.AccessibleALaReservation;
  } else if (EstGroupeOuClasse(genre)) {
    const uint32_t calendrierParDefaut = xi->XiCalendrier ? xi->XiCalendrier->NumeroParDefaut() : 0;
    r.NumeroCalendrier =
        Lire(xi->XiCalendrier, net.IdentCalendrier, RegleLigneParDefaut(calendrierParDefaut, true), erreurs);
    r.LiensSelonEleves = net.LiensSelonEleves;
  } else if (genre == Professeur) {
    r.QuotiteService = net.QuotiteService;
    r.NumeroCivilite = Lire(xi->XiCivilite, net.IdentCivilite, RegleTolerante, erreurs);
    r.NumeroStatut = Lire(xi->XiStatutProfesseur, net.IdentStatut, RegleTolerante, erreurs);
    if (r.NumeroStatut == 0 && net.IdentStatut != 0 && xi->XiStatutProfesseur)
      r.NumeroStatut = xi->XiStatutProfesseur->StatutLePlusProche(kRatioStatutParDefaut);
    r.QuotiteT1 = net.QuotiteT1;
    r.QuotiteT1MaxHebdo = net.QuotiteT1MaxHebdo;
    r.QuotiteT1MaxCycle = net.QuotiteT1MaxCycle;
    r.QuotiteT2 = net.QuotiteT2;
    r.QuotiteT3 = net.QuotiteT3;
    r.NombreMoisDeTravail = net.NombreMoisDeTravail;
    r.QuotiteMensuelle = net.QuotiteMensuelle;
    r.ModeCalculHS = static_cast<TypeModeCalculHS>(net.ModeCalculHS & 0xFF);
    r.JoursParAnMaximum = net.JoursParAnMaximum;
    r.JoursParSemaineMaximum = net.JoursParSemaineMaximum;
    r.DemiJoursParSemaineMaximum = net.DemiJoursParSemaineMaximum;
    r.AvecReceptionSMS = net.AvecReceptionSMS;
    r.AvecReceptionEMAIL = net.AvecReceptionEMAIL;
  }
  r.CoutHoraireDefaut = Lire(xi->XiCoutHoraire, net.CoutHoraireDefaut, RegleTolerante, erreurs);
  r.PeriodeVeskDeporte = static_cast<TypePeriodeVeskDeporte>(net.PeriodeVeskDeporte & 0xFF);
  r.Memo = net.Memo;
  if (genre == TypeGenreRessource::Classe) {
    r.NumeroMaquetteReleve = Lire(xi->XiMaquetteReleve, net.IdentMaquetteReleve, RegleTolerante, erreurs);
    r.NumeroMaquetteBulletin = Lire(xi->XiMaquetteBulletin, net.IdentMaquetteBulletin, RegleTolerante, erreurs);
  }
  ConvertirLimitesRessourceSelonGrille(baseXiZK, r);
}

void TNetRessource::ArticleVersNet(const TypeRessource& r, TypeNetRessource& net, TRef<IResultat>& erreurs) {
  TXiRessource* xi = Ressources();
  net.Ident = r.Ident;
  net.Nom = r.Nom;
  net.LibelleLong = r.LibelleLong;
  net.Identifiant = r.Identifiant;
  net.Code = r.Code;
  net.EffectifSaisi = r.EffectifSaisi;
  net.Genre = r.Genre;
  net.EstPublie = r.EstPublie;
  net.HorsEnseignement = r.HorsEnseignement;
  net.MaxHeuresJour = r.MaxHeuresJour;
  net.MaxHeuresHebdo = r.MaxHeuresHebdo;
  net.DomaineModifie = r.DomaineModifie;
  net.IdentProprietaire = Ecrire(xi->XiCopieUtilisateur, r.Proprietaire, RegleOptionnelle, erreurs);
  net.Protection = r.Protection;
  net.Couleur = r.Couleur;
  if (r.Genre == Salle) {
    net.NombreSalles = static_cast<uint32_t>(r.NombreSalles);
    const uint32_t siteParDefaut = xi->XiSite ? xi->XiSite->IdentDeNumero(xi->XiSite->NumeroParDefaut(false)) : 0;
    net.IdentSite = Ecrire(xi->XiSite, r.NumeroSite, RegleLigneParDefaut(siteParDefaut, true), erreurs);
    net.AccessibleALaReservation = r.AccessibleALaReservation;
    net.Telephone.Fixe = r.Telephone.Fixe;
  } else if (EstGroupeOuClasse(r.Genre)) {
    net.IdentCalendrier = Ecrire(xi->XiCalendrier, r.NumeroCalendrier, RegleOptionnelle, erreurs);
    net.LiensSelonEleves = r.LiensSelonEleves;
  } else if (r.Genre == Professeur) {
    net.QuotiteService = r.QuotiteService;
    net.IdentCivilite = Ecrire(xi->XiCivilite, r.NumeroCivilite, RegleObligatoire, erreurs);
    net.IdentStatut = Ecrire(xi->XiStatutProfesseur, r.NumeroStatut, RegleOptionnelle, erreurs);
    net.QuotiteT1 = r.QuotiteT1;
    net.QuotiteT1MaxHebdo = r.QuotiteT1MaxHebdo;
    net.QuotiteT1MaxCycle = r.QuotiteT1MaxCycle;
    net.QuotiteT2 = r.QuotiteT2;
    net.QuotiteT3 = r.QuotiteT3;
    net.NombreMoisDeTravail = r.NombreMoisDeTravail;
    net.QuotiteMensuelle = r.QuotiteMensuelle;
    net.ModeCalculHS = r.ModeCalculHS;
    net.Prenom = r.Prenom;
    net.Email = r.Email;
    net.NomJF = r.NomJF;
    net.InfoNaissance.Date = r.InfoNaissance.Date;
    TAdresseNetHelper::AdresseToNetAdresse(FBaseXiZK, xi, erreurs, net.Adresse, r.Adresse);
    net.Telephone.Fixe = r.Telephone.Fixe;
    net.Telephone.Portable.Indicatif = r.Telephone.Portable.Indicatif;
    net.Telephone.Portable.Numero = r.Telephone.Portable.Numero;
    net.JoursParAnMaximum = r.JoursParAnMaximum;
    net.JoursParSemaineMaximum = r.JoursParSemaineMaximum;
    net.DemiJoursParSemaineMaximum = r.DemiJoursParSemaineMaximum;
    net.AvecReceptionSMS = r.AvecReceptionSMS;
    net.AvecReceptionEMAIL = r.AvecReceptionEMAIL;
  }
  if (r.Genre != Professeur) net.Prenom.clear();
  net.CoutHoraireDefaut = Ecrire(xi->XiCoutHoraire, r.CoutHoraireDefaut, RegleOptionnelle, erreurs);
  net.PeriodeVeskDeporte = r.PeriodeVeskDeporte;
  net.Memo = r.Memo;
  if (r.Genre == TypeGenreRessource::Classe) {
    net.IdentMaquetteReleve = Ecrire(xi->XiMaquetteReleve, r.NumeroMaquetteReleve, RegleOptionnelle, erreurs);
    net.IdentMaquetteBulletin = Ecrire(xi->XiMaquetteBulletin, r.NumeroMaquetteBulletin, RegleOptionnelle, erreurs);
  }
}

namespace {
template <size_t N>
std::string NomValeur(uint32_t valeur, const char* const (&noms)[N]) {
  return valeur < N ? noms[valeur] : "";
}
}  // namespace

bool TNetRessource::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_RESSOURCE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "IDENTIFIANTCONNEXION", 80);
  Colonne<TStructureChampChaine>(t, "IDENTIFIANT", 80);
  Colonne<TStructureChampChaine>(t, "IDENTIFIANTCAS", 80);
  Colonne<TStructureChampChaine>(t, "NOM", 50);
  Colonne<TStructureChampChaine>(t, "LIBELLELONG", 73);
  Colonne<TStructureChampChaine>(t, "CODE", 16);
  Colonne<TStructureChampInteger>(t, "EFFECTIFSAISI", false);
  Colonne<TStructureChampBoolean>(t, "ESTPUBLIE");
  Colonne<TStructureChampBoolean>(t, "HORSENSEIGNEMENT");
  Colonne<TStructureChampInteger>(t, "MAXHEURESJOUR", false);
  Colonne<TStructureChampInteger>(t, "MAXHEURESHEBDO", false);
  Colonne<TStructureChampDomaine>(t, "DOMAINEMODIFIE", false);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  Colonne<TStructureChampChaine>(t, "GENRE", 50);
  for (const char* nom : {"QUOTITESERVICE", "QUOTITET1", "QUOTITET1MAXHEBDO", "QUOTITET1MAXCYCLE", "QUOTITET2",
                          "QUOTITET3", "NOMBREMOISDETRAVAIL", "QUOTITEMENSUELLE"})
    Colonne<TStructureChampInteger>(t, nom, false);
  Colonne<TStructureChampChaine>(t, "MODECALCULHS", 50);
  Colonne<TStructureChampReference>(t, "IDENTCIVILITE", false);
  Colonne<TStructureChampReference>(t, "IDENTSTATUT", false);
  Colonne<TStructureChampChaine>(t, "PRENOM", 30);
  Colonne<TStructureChampChaine>(t, "EMAIL", 60);
  Colonne<TStructureChampChaine>(t, "NOMJF", 50);
  for (const char* nom : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"}) Colonne<TStructureChampChaine>(t, nom, 60);
  Colonne<TStructureChampChaine>(t, "CODEPOSTAL", 8);
  for (const char* nom : {"IDENTLIEU", "IDENTPAYS", "IDENTPROVINCE"}) Colonne<TStructureChampReference>(t, nom, false);
  for (const char* nom : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO"})
    Colonne<TStructureChampChaine>(t, nom, 20);
  Colonne<TStructureChampDate>(t, "INFONAISSANCEDATE", false);
  Colonne<TStructureChampReference>(t, "IDENTCALENDRIER", false);
  Colonne<TStructureChampBoolean>(t, "LIENSSELONELEVES");
  Colonne<TStructureChampCardinal>(t, "NOMBRESALLES", false);
  Colonne<TStructureChampChaine>(t, "PROTECTION", 50);
  Colonne<TStructureChampReference>(t, "IDENTSITE", false);
  for (const char* nom : {"JOURSPARANMAXIMUM", "JOURSPARSEMAINEMAXIMUM", "DEMIJOURSPARSEMAINEMAXIMUM"})
    Colonne<TStructureChampInteger>(t, nom, false);
  for (const char* nom : {"AVECRECEPTIONSMS", "AVECRECEPTIONEMAIL", "ACCESSIBLEALARESERVATION"})
    Colonne<TStructureChampBoolean>(t, nom);
  Colonne<TStructureChampCouleur>(t, "COULEUR", false);
  Colonne<TStructureChampReference>(t, "IDENTCOUTDEFAUT", false);
  Colonne<TStructureChampChaine>(t, "PERIODEVESKDEPORTESALLE", 50);
  Colonne<TStructureChampChaine>(t, "MEMO", 255);
  Colonne<TStructureChampReference>(t, "IDENTMAQRELEVE", false);
  Colonne<TStructureChampReference>(t, "IDENTMAQBULLETIN", false);
  t.SetContraintePK("PK_ZEK_RESSOURCE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_RESSOURCE", false, {"GENRE", "NOM", "PRENOM", "CODE"});
  auto cible = [&](std::string_view classe) -> const TStructureTable* {
    auto it = tables.find(classe);
    return it == tables.end() ? nullptr : it->second;
  };
  const struct {
    const char* nom;
    const char* colonne;
    const char* classe;
  } cles[] = {{"FK_RESSOURCECIVILITE", "IDENTCIVILITE", "TXiCivilite"},
              {"FK_RESSOURCESTATUT", "IDENTSTATUT", "TXiStatutProfesseur"},
              {"FK_RESSOURCELIEU", "IDENTLIEU", "TXiLieu"},
              {"FK_RESSOURCEPAYS", "IDENTPAYS", "TXiPays"},
              {"FK_RESSOURCEPROVINCE", "IDENTPROVINCE", "TXiProvince"},
              {"FK_RESSOURCECALENDRIER", "IDENTCALENDRIER", "TXiCalendrier"},
              {"FK_RESSOURCESITE", "IDENTSITE", "TXiSite"},
              {"FK_RESSOURCEPROPRIETAIRE", "IDENTPROPRIETAIRE", "TXiCopieUtilisateur"},
              {"FK_RESSOURCECOUTHORAIRE", "IDENTCOUTDEFAUT", "TXiCoutHoraire"},
              {"FK_RESSOURCEMAQBULLETIN", "IDENTMAQBULLETIN", "TXiMaquetteBulletin"},
              {"FK_RESSOURCEMAQRELEVE", "IDENTMAQRELEVE", "TXiMaquetteReleve"}};
  for (const auto& c : cles) t.AjouterContrainteFK(c.nom, c.colonne, cible(c.classe));
  return true;
}

void TNetRessource::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetRessource& net) {
  auto chaine = [&](std::string_view nom, const std::string& v) {
    if (auto* champ = c.Champ<TStructureChampChaine>(nom)) champ->SetValeur(v);
  };
  auto entier = [&](std::string_view nom, int32_t v) {
    if (auto* champ = c.Champ<TStructureChampInteger>(nom)) champ->SetValeur(v);
  };
  auto cardinal = [&](std::string_view nom, uint32_t v) {
    if (auto* champ = c.Champ<TStructureChampCardinal>(nom)) champ->SetValeur(v);
  };
  auto booleen = [&](std::string_view nom, bool v) {
    if (auto* champ = c.Champ<TStructureChampBoolean>(nom)) champ->SetValeur(v);
  };
  cardinal("IDENT", net.Ident);
  chaine("IDENTIFIANT", net.Identifiant);
  chaine("NOM", net.Nom);
  chaine("LIBELLELONG", net.LibelleLong);
  chaine("CODE", net.Code);
  entier("EFFECTIFSAISI", net.EffectifSaisi);
  booleen("ESTPUBLIE", net.EstPublie);
  booleen("HORSENSEIGNEMENT", net.HorsEnseignement);
  entier("MAXHEURESJOUR", net.MaxHeuresJour);
  entier("MAXHEURESHEBDO", net.MaxHeuresHebdo);
  if (auto* champ = c.Champ<TStructureChampDomaine>("DOMAINEMODIFIE")) champ->SetValeur(net.DomaineModifie);
  cardinal("IDENTPROPRIETAIRE", net.IdentProprietaire);
  chaine("GENRE", TexteGenreRessource(net.Genre));
  entier("QUOTITESERVICE", net.QuotiteService);
  entier("QUOTITET1", net.QuotiteT1);
  entier("QUOTITET1MAXHEBDO", net.QuotiteT1MaxHebdo);
  entier("QUOTITET1MAXCYCLE", net.QuotiteT1MaxCycle);
  entier("QUOTITET2", net.QuotiteT2);
  entier("QUOTITET3", net.QuotiteT3);
  entier("NOMBREMOISDETRAVAIL", net.NombreMoisDeTravail);
  entier("QUOTITEMENSUELLE", net.QuotiteMensuelle);
  static const char* const kModes[] = {"AvecT3Min", "CalculReel"};
  chaine("MODECALCULHS", NomValeur(net.ModeCalculHS, kModes));
  cardinal("IDENTCIVILITE", net.IdentCivilite);
  cardinal("IDENTSTATUT", net.IdentStatut);
  chaine("PRENOM", net.Prenom);
  chaine("EMAIL", net.Email);
  chaine("NOMJF", net.NomJF);
  chaine("ADRESSE1", net.Adresse.Adresse1);
  chaine("ADRESSE2", net.Adresse.Adresse2);
  chaine("ADRESSE3", net.Adresse.Adresse3);
  chaine("ADRESSE4", net.Adresse.Adresse4);
  chaine("CODEPOSTAL", net.Adresse.CodePostal);
  cardinal("IDENTLIEU", net.Adresse.IdentLieu);
  cardinal("IDENTPAYS", net.Adresse.IdentPays);
  cardinal("IDENTPROVINCE", net.Adresse.IdentProvince);
  chaine("TELEPHONEFIXE", net.Telephone.Fixe);
  chaine("TELEPHONEPORTABLEINDICATIF", net.Telephone.Portable.Indicatif);
  chaine("TELEPHONEPORTABLENUMERO", net.Telephone.Portable.Numero);
  if (auto* champ = c.Champ<TStructureChampDate>("INFONAISSANCEDATE")) champ->SetValeur(net.InfoNaissance.Date);
  cardinal("IDENTCALENDRIER", net.IdentCalendrier);
  booleen("LIENSSELONELEVES", net.LiensSelonEleves);
  cardinal("NOMBRESALLES", net.NombreSalles);
  static const char* const kProtections[] = {"AccesLibre", "AccesProtege"};
  chaine("PROTECTION", NomValeur(net.Protection, kProtections));
  cardinal("IDENTSITE", net.IdentSite);
  entier("JOURSPARANMAXIMUM", net.JoursParAnMaximum);
  entier("JOURSPARSEMAINEMAXIMUM", net.JoursParSemaineMaximum);
  entier("DEMIJOURSPARSEMAINEMAXIMUM", net.DemiJoursParSemaineMaximum);
  booleen("AVECRECEPTIONSMS", net.AvecReceptionSMS);
  booleen("AVECRECEPTIONEMAIL", net.AvecReceptionEMAIL);
  booleen("ACCESSIBLEALARESERVATION", net.AccessibleALaReservation);
  if (auto* champ = c.Champ<TStructureChampCouleur>("COULEUR")) champ->SetValeur(net.Couleur);
  cardinal("IDENTCOUTDEFAUT", net.CoutHoraireDefaut);
  static const char* const kPeriodes[] = {"pesd_Jour", "pesd_Semaine"};
  chaine("PERIODEVESKDEPORTESALLE", NomValeur(net.PeriodeVeskDeporte, kPeriodes));
  chaine("MEMO", net.Memo);
  cardinal("IDENTMAQRELEVE", net.IdentMaquetteReleve);
  cardinal("IDENTMAQBULLETIN", net.IdentMaquetteBulletin);
}

TNetXi* TInstanciateurRessource::Instancier(TNetBase* netBase) {
  auto* trans = dynamic_cast<TNetBaseTrans*>(netBase);
  auto* baseXiZK = trans ? dynamic_cast<TBaseXiZK*>(trans->GetBaseXi()) : nullptr;
  if (!baseXiZK) return nullptr;
  TNetXi* net = VersionAvant(*netBase, {11, 0, 0})
                    ? InscrireRessourceAncienne(netBase, baseXiZK)
                    : netBase->InscrireTable<TNetRessource>(baseXiZK->XiRessource, {}, "RESSOURCE");
  baseXiZK->AjouterGestionnaireArticlesInitiaux(
      TXiRessource::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxRessource>(baseXiZK)));
  return net;
}

}  // namespace korvo
