// The inventory of a base file read without its schema: headers, the sections with their sizes, the article
// count of each stored table, the commands, any torn tail and any damage. Used by the dump tool and the fuzz target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo {

struct TInventaireSection {
  std::string MotCle;  // "PARAM", "DATA" or "CMD"
  std::string Nom;     // the block's name ("DATA")
  std::string Classe;  // the class that wrote the block ("DATA"), the command's class ("CMD")
  int64_t Position = 0;
  int32_t Taille = 0;           // of the body
  int64_t NombreArticles = -1;  // the table's article count, -1 for a block that is no table
};

struct TInventaireFichierBase {
  std::string Format;  // the name of the class that recognised the file
  TypeEnteteNetFichier EnteteFichier;
  TypeEnteteNetBase EnteteBase;
  std::vector<TInventaireSection> Sections;
  int64_t Taille = 0;
  int64_t PositionFinIncomplete = -1;  // a torn tail after the last whole command, -1 when none
  int64_t PositionDommage = -1;        // an unreadable command or transaction that whole ones follow, -1 when none
};

// Raises EExceptionFormatFichierInconnu or EExceptionLectureStream (the read errors of a base) on a bad file.
TInventaireFichierBase InventorierFichierBase(const uint8_t* octets, size_t taille);
// The inventory as text lines.
std::string DecrireInventaire(const TInventaireFichierBase& inventaire);

}  // namespace korvo
