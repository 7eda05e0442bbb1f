// A basis file names its own basis.
const char* name = "ACI 318M-19";
const char* id = "aci318m-19";
