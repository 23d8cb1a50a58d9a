// The rules of the planning-server routines, without Qt: the message answering each result of the desktop entry's
// creation, the checks a data server passes before it may run as a system service (a loaded base; the base, and
// the backup and archive folders when their plans are active, on local disks), a publication's free default name
// and its root by kind, and where a planning row's fold mark lies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

KORVO_RS(SupServeurs, RaccourciCree, "Raccourci créé.");
KORVO_RS(SupServeurs, RaccourciErreur, "Le raccourci n'a pas pu être créé !");
KORVO_RS(SupServeurs, RaccourciExistant,
         "Impossible de créer le raccourci car un raccourci portant le même nom existe déjà.");
KORVO_RS(SupServeurs, CaracteresInterdits, "Le nom du planning ne doit pas comporter les caractères suivants : ");
KORVO_RS(SupServeurs, TitreEchecRaccourci, "Echec à la création du raccourci");
KORVO_RS(SupServeurs, TitreServiceImpossible, "Création du service Windows impossible");
KORVO_RS(SupServeurs, BaseNonChargee,
         "Exécution comme service Windows impossible ! Vous devez ouvrir la base que vous souhaitez servir.");
KORVO_RS(SupServeurs, BaseSurReseau,
         "Exécution comme service Windows impossible ! Vous ne pouvez pas utiliser le service Windows si la base à "
         "servir est sur un lecteur réseau.");
KORVO_RS(SupServeurs, RepertoiresSurReseau,
         "Exécution comme service Windows impossible ! Vous ne pouvez pas utiliser le service Windows si les "
         "répertoires de sauvegarde et/ou d'archivage sont sur un lecteur réseau.");
KORVO_RS(SupServeurs, NomEditionClientWeb, "Zekora.net");
KORVO_RS(SupServeurs, NomServiceWeb, "Service Web Zekora");
KORVO_RS(SupServeurs, TitreCreationImpossible, "Création impossible !");
KORVO_RS(SupServeurs, ServiceWebNonAjoute, "Le Service Web n'a pas pu être ajouté");
KORVO_RS(SupServeurs, ClientWebNonAjoute, "La publication Zekora.net n'a pas pu être ajoutée");

// The characters a planning's name may not hold for its desktop entry, one after the other.
inline constexpr const char* CaracteresInterditsRaccourci = "_:*?\"<>|";

struct TMessageSupServeurs {
  std::string Titre;
  std::string Texte;
  bool operator==(const TMessageSupServeurs&) const = default;
};
// The message of an answer of the desktop entry's creation (0 created, 1 error, 2 exists, 3 failed; any other
// answer as 3).
TMessageSupServeurs MessageRaccourci(int32_t AReponse);

// What a data server about to run as a system service is made of: whether its base is loaded, the base's path, and
// the backup and archive plans (folder, active).
struct TEtatServiceServeur {
  bool BaseChargee = false;
  std::string FichierBase;
  std::string RepertoireSauvegarde;
  bool SauvegardeActive = false;
  std::string RepertoireArchivage;
  bool ArchivageActif = false;
};
// The refusal's text (under TitreServiceImpossible), empty when the service may be registered. A folder counts as
// remote when the disk that holds it is not a fixed local disk (TKvPartition's test).
std::string RefusServiceServeur(const TEtatServiceServeur& AEtat);

// The default name of a new publication of that kind, "Zekora.net" or "Service Web Zekora".
std::string NomPublicationParDefaut(TypeGenreServeurSecondaire AGenre);
// The default name, or the first of "<name> (1)", "<name> (2)"... that AExiste refuses.
std::string NomPublicationLibre(const std::string& ADefaut, const std::function<bool(const std::string&)>& AExiste);
// "zk" for a web-client publication, "zksw" otherwise.
std::string RacinePublication(TypeGenreServeurSecondaire AGenre);
// The failure's text under TitreCreationImpossible.
std::string EchecCreationPublication(TypeGenreServeurSecondaire AGenre);

// The fold mark's zone in a cell (left, top, width, height): the cell narrowed to ANiveau * 15 pixels from its left.
struct TZoneMarque {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Contient(int32_t AX, int32_t AY) const {
    return AX >= Left && AX < Left + Width && AY >= Top && AY < Top + Height;
  }
  bool operator==(const TZoneMarque&) const = default;
};
TZoneMarque ZoneMarqueDeploiement(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight, int32_t ANiveau);

}  // namespace korvo
