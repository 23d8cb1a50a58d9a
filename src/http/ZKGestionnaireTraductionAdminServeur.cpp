#include "http/ZKGestionnaireTraductionAdminServeur.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

KORVO_RS(ZKGestionnaireTraductionAdminServeur, LabelExplicatifMdpSPR,
         "La mise en service de la base nécessite la définition d'un mot de passe permettant au SPR de se connecter "
         "à la base via un client Zekora.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, InstructionRecupererBase6Deb,
         "Sur le client Zekora, activez la commande ");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Professeurs, "enseignants");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Classes, "promotions");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Groupes, "regroupements");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Eleves, "étudiants");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Absences, "absences d'étudiants");

KORVO_RS(ZKGestionnaireTraductionAdminServeur, TitreFenetre, "Paramètres de la nouvelle base");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, ChoixJoursOuvres, "Jours ouvrés");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, ChoixPlageHoraire, "Plage horaire");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, ChoixPasHoraire, "Pas horaire");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Minutes, "minutes");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Heure, "heure");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Heures, "heures");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, NomNouvelleBase, "Nom de la nouvelle base");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, NomBaseIncorrect, "Le nom de la base n'est pas valide.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Lundi, "lun.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Mardi, "mar.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Mercredi, "mer.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Jeudi, "jeu.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Vendredi, "ven.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Samedi, "sam.");
KORVO_RS(ZKGestionnaireTraductionAdminServeur, Dimanche, "dim.");

#define RS(Nom) &ZKGestionnaireTraductionAdminServeur_RS_##Nom

struct TTexteSurcharge {
  const char* Cle;
  const TChaineRessource* Texte;
};

constexpr TTexteSurcharge kTextesProduit[] = {
    {"fenetreSaisieMdpSPR.labelExplicatif", RS(LabelExplicatifMdpSPR)},
    {"pageDemarrage.instructionRecupererBase6Deb", RS(InstructionRecupererBase6Deb)},
    {"zoneBaseCouranteDetail.professeurs", RS(Professeurs)},
    {"zoneBaseCouranteDetail.classes", RS(Classes)},
    {"zoneBaseCouranteDetail.groupes", RS(Groupes)},
    {"zoneBaseCouranteDetail.eleves", RS(Eleves)},
    {"zoneBaseCouranteDetail.absences", RS(Absences)},
};

constexpr auto kTexte = TypeGenreTraductionConsole::Texte;

constexpr TEntreeTraductionConsole kParamNouvelleBase[] = {
    {"titreFenetre", kTexte, RS(TitreFenetre)},
    {"choixJoursOuvres", kTexte, RS(ChoixJoursOuvres)},
    {"choixPlageHoraire", kTexte, RS(ChoixPlageHoraire)},
    {"choixPasHoraire", kTexte, RS(ChoixPasHoraire)},
    {"minutes", kTexte, RS(Minutes)},
    {"heure", kTexte, RS(Heure)},
    {"heures", kTexte, RS(Heures)},
    {"nomNouvelleBase", kTexte, RS(NomNouvelleBase)},
    {"nomBaseIncorrect", kTexte, RS(NomBaseIncorrect)},
    {"lundi", kTexte, RS(Lundi)},
    {"mardi", kTexte, RS(Mardi)},
    {"mercredi", kTexte, RS(Mercredi)},
    {"jeudi", kTexte, RS(Jeudi)},
    {"vendredi", kTexte, RS(Vendredi)},
    {"samedi", kTexte, RS(Samedi)},
    {"dimanche", kTexte, RS(Dimanche)},
};

#undef RS

}  // namespace

void TZKGestionnaireTraductionAdminServeur::ConstruireTraductions(TypeAccesAdminServeur AGenreEspace,
                                                                  const TypeEnsembleString& AListeFichiers) {
  AjouterTraductionsStandard(static_cast<uint8_t>(AGenreEspace), AListeFichiers);
  AjouterTraductionsConsole();
  AjouterJeu({"fenetreParamNouvelleBase", kParamNouvelleBase});
}

void TZKGestionnaireTraductionAdminServeur::TraductionSurchargee(const std::string& ACle) {
  for (const TTexteSurcharge& texte : kTextesProduit)
    if (EgalesSansCasse(ACle, texte.Cle)) {
      AjouterTraduction(ACle, LireChaine(*texte.Texte));
      return;
    }
  throw Exception(ZKGestionnaireTraductionAdminServeur_RS_SurchargeAbsente);
}

}  // namespace korvo
