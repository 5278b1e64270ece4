// Not a folder of the program: not read.
void c()
{
    qWarning() << "a test may";
}
